# Installs one menu entry with Exec naming its program by the installed path. Run by the install
# step, which knows the prefix. Set: KUHAMO_ENTRY_IN (the template), KUHAMO_ENTRY_DIR (a folder
# of the build for the made entry), KUHAMO_PROGRAM (relative to the prefix) and KUHAMO_APPLICATIONS
# (the entry's folder, relative to the prefix).
set(_path "${CMAKE_INSTALL_PREFIX}/${KUHAMO_PROGRAM}")
if(_path MATCHES "^[A-Za-z0-9_./+,:=@-]+$")
  set(KUHAMO_EXEC "${_path}")
else()
  # A prefix with blanks or the like: quoted as the desktop entry format wants it, then escaped
  # once more because the value is itself a string with backslash escapes.
  string(REPLACE "%" "%%" _path "${_path}")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" _path "${_path}")
  set(_path "\"${_path}\"")
  string(REPLACE "\\" "\\\\" KUHAMO_EXEC "${_path}")
endif()
# One made entry per destination: two installs may run at once (cpack and a scratch prefix).
string(MD5 _where "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
get_filename_component(_name "${KUHAMO_ENTRY_IN}" NAME_WLE)
set(_made "${KUHAMO_ENTRY_DIR}/${_where}/${_name}")
configure_file("${KUHAMO_ENTRY_IN}" "${_made}" @ONLY)
file(INSTALL "${_made}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${KUHAMO_APPLICATIONS}")

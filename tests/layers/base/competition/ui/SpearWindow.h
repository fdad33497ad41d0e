#pragma once
// competition/ui/SpearWindow.h
struct SpearWindow;

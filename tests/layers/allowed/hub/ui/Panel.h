#pragma once
// hub/ui/Panel.h
struct Panel;

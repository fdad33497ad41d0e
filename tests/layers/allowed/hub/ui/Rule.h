#pragma once
// hub/ui/Rule.h
struct Rule;

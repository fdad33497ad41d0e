#pragma once
// core/ui/Frame.h
struct Frame;

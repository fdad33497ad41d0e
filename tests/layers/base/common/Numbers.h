#pragma once
// common/Numbers.h
struct Numbers;

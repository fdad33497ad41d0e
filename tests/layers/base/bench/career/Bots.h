#pragma once
// bench/career/Bots.h
struct Bots;

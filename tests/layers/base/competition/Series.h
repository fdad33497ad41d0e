#pragma once
// competition/Series.h
struct Series;

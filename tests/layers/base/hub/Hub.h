#pragma once
// hub/Hub.h
struct Hub;

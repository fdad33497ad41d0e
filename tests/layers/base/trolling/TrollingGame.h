#pragma once
// trolling/TrollingGame.h
struct TrollingGame;

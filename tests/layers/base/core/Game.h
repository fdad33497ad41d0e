#pragma once
// core/Game.h
struct Game;

#pragma once
// app/GameRoot.h
struct GameRoot;

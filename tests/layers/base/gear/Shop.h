#pragma once
// gear/Shop.h
struct Shop;

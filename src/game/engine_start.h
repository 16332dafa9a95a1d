#pragma once
// The engine's part of the initialisation, kept apart from the game record (whose maxPly is not
// the engine's list limit of the same name).
void setDefaultHashTableSize();

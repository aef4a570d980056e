#pragma once

/// Sets the play mode to the career and fades to its levels; the very first time, to the help screen before them.
void StartCareer();

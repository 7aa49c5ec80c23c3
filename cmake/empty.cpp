// Stands in while the program has no sources of its own.

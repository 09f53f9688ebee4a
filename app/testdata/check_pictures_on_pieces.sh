#!/bin/sh
# Reads a --dump-tree of the shape sorter on stdin: every piece's picture must lie exactly on its piece
# (the same screen rectangle), and all five pieces must be there.
awk '
  /^ *Piece_/ { piece = $1; match($0, /\([^)]*\)$/); rect = substr($0, RSTART); pieces++; next }
  piece != "" && /^ *Picture / {
    match($0, /\([^)]*\)$/)
    if (substr($0, RSTART) != rect) { print piece " has its picture at " substr($0, RSTART) ", off " rect; bad = 1 }
    piece = ""
  }
  END {
    if (pieces != 5) { print "expected 5 pieces, found " pieces; bad = 1 }
    exit bad
  }'

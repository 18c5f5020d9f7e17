# Sourced by the replay scripts: the level lines of a play, as its replay prints
# them. Stuck levels are left out, and so are the lessons (a replay shows none),
# whatever follows them on the line.
played_level_lines() {
  grep '^level [0-9]* (' | grep -v ': stuck, ' | perl -pe 's/, lessons .*?(?=, gift box|$)//'
}

# Journeys through the lesson, each with what must be heard. Sourced by run.
journey_probe() {
  step "menu"
  key Tab
  show_heard
  key Down
  show_heard
  key Return
  sleep 3
  show_heard
  key Tab Tab
  show_heard
  key s
  sleep 4
  show_heard
}
journey_probequiz() {
  key Tab Down Down Return
  sleep 2
  show_heard
  step "start"
  for i in 1 2 3 4 5 6 7 8 9 10 11 12; do key Tab; done
  show_heard
}

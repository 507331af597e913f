# Journeys through the lesson, each with what must be heard. Sourced by run: `key` presses keys
# as a person does, `step` starts a step, `hear` waits for a spoken line, `not_hear` checks one
# was not spoken.

# From the menu's first topic, Down steps to topic n (1 to 3) and Return opens it.
open_topic() {
  key Tab
  local i
  for ((i = 1; i < $1; i++)); do key Down; done
  key Return
}

journey_collision() {
  step "menu to the collision experiment"
  open_topic 2
  hear "Zderzenia wózków"
  hear "Wózek lewy" 10
  hear "Wybierz wózek, ustal jego masę i położenie" 5
  step "a weight added to the left cart"
  tab_to "Odważnik 200g"
  key Return
  hear "Wózek lewy: 400 g"
  step "the default run, and its momenta after the impact"
  key s
  # 400 g at 2 m/s against 200 g at 2 m/s the other way.
  hear "Zderzenie po 0,25 s\. Pęd przed: 0,80 i minus 0,40; po zderzeniu: 0,40 kg·m/s" 12
  not_hear "Start niemożliwy"
  step "Start again, with the carts coupled in the middle"
  key s
  hear "Start niemożliwy: wózki nie stoją na swoich miejscach"
}

# The same journey in the two other languages: every spoken text translated, numbers as the
# language writes them.
journey_collision_uk() {
  step "menu to the collision experiment, in Ukrainian"
  open_topic 2
  hear "Зіткнення візків"
  hear "Лівий візок" 10
  hear "Виберіть візок, встановіть його масу й положення" 5
  step "a weight added to the left cart"
  tab_to "Важок 200 г"
  key Return
  hear "Лівий візок: 400 г"
  step "the default run, and its momenta after the impact"
  key s
  hear "Зіткнення через 0,25 с\. Імпульс до: 0,80 і мінус 0,40; після зіткнення: 0,40 кг·м/с" 12
}

journey_collision_en() {
  step "menu to the collision experiment, in English"
  open_topic 2
  hear "Cart collisions"
  hear "Left cart" 10
  hear "Choose a cart and set its mass and position" 5
  step "a weight added to the left cart"
  tab_to "Weight 200 g"
  key Return
  hear "Left cart: 400 g"
  step "the default run, and its momenta after the impact"
  key s
  hear "Collision after 0\.25 s\. Momentum before: 0\.80 and minus 0\.40; after the collision: 0\.40 kg·m/s" 12
}

journey_lab() {
  step "the laboratory opened"
  open_topic 2
  hear "Wózek lewy" 10
  key l
  hear "Laboratorium otwarte"
  step "e set to 0,5 and spoken so"
  local i
  tab_to "Współczynnik restytucji"
  for i in 1 2 3 4 5; do key Right; done
  hear "e = 0,5"
  step "a run and its energy loss"
  key s
  hear "Zderzenie po [0-9]+,[0-9]{2} s\. .* Energia przed: 0,80 J, po: 0,20 J, strata energii: 0,60 J" 12
  step "what the instruments show, on request"
  key w
  hear "Czas t = [0-9]+,[0-9]{2} s\. Prędkości: lewy .* razem 0,00 kg·m/s\. Energia kinetyczna: .* stracona 0,[68]0 J\." 8
}

journey_quiz() {
  step "the test opened and started"
  open_topic 3
  hear "1 z 12\." 8
  step "an answer chosen"
  key b
  hear "Wybrana odpowiedź: b\)"
  step "stepping to the next question"
  key Right
  hear "^(notification )?2 z 12\."
  step "graded"
  tab_to "oceń push button"
  key Return
  hear "Ocena wiąże się z zakończeniem testu"
  key Return
  hear "Ocena: [a-zł ]+\. [0-9]+ pkt z 12\." 8
  step "Esc back to the menu"
  key Escape
  hear "Pęd\. Zasada zachowania pędu\." 8
}

journey_band() {
  step "the recoil experiment opened"
  open_topic 1
  hear "Przesuń zapałkę i przepal sznurek" 10
  step "the right sled chosen, 400 g on it"
  # Focus: z jednym wózkiem, z dwoma wózkami, lewego, prawego, the five masses.
  key Tab Tab Tab
  hear "prawego"
  key space
  key Tab Tab Tab Tab Tab
  hear "Masa 400g"
  key space
  hear "Sanki prawe: 400 g"
  step "the experiment set up"
  key Tab
  hear "Start"
  key space
  hear "Sanki na miejscach"
  step "the match moved to the string by keys"
  key Tab Tab
  hear "Zapałka"
  local i
  for ((i = 0; i < 11; i++)); do quick_key shift+Up; done
  for ((i = 0; i < 40; i++)); do
    quick_key shift+Left
    if since | grep -q "Sznurek przepalony"; then break; fi
  done
  hear "Do sznurka: [0-9]+ cm w lewo"
  step "the run heard"
  hear "Sznurek przepalony\. Sanki ruszają\." 4
  hear "Sanki stoją\. Krople: czerwone [0-9]+, czarne [0-9]+\." 15
  step "two drops measured by the ruler keys"
  key Tab
  hear "Linijka"
  key Next
  hear "^(notification )?[0-9]+ cm, pierwsza z lewej, krople czerwone\."
  key Next
  # 40 cm apart on the model's clock (band_model_test); on the real one a drop can fall a frame's
  # travel early or late, and the ruler reads where it lies.
  hear "^(notification )?[0-9]+ cm, odstęp (39|40|41) cm, krople czerwone\."
}

# The collision window after a run as Orca's cache holds it: every readout and graph there,
# shown and with a place on the screen (for flat review).
journey_review() {
  step "the collision window reviewed after a run"
  open_topic 2
  hear "Wybierz wózek" 10
  key s
  hear "Zderzenie po" 12
  "$orca_python" "$here/tree.py" ped-lekcja >"$work/tree.txt" 2>&1 || true
  sed 's/^/    tree: /' "$work/tree.txt"
  local line
  for line in "label \| pęd wózków po zderzeniu = 0,00 kg·m/s \| showing visible \| [0-9]+ [0-9]+ [1-9]" \
    "label \| pęd wózka prawego przed zderzeniem = minus 0,40 kg·m/s \| showing visible" \
    "label \| Wykres położenia: wózek lewy od 0,00 do 0,50 m.* \| showing visible" \
    "label \| Wybierz wózek, ustal jego masę i położenie\. \| showing visible" \
    "label \| Wózek lewy na [0-9]+,[0-9]{2} m, wózek prawy na [0-9]+,[0-9]{2} m toru\. \| showing visible"; do
    grep -Eq -- "$line" "$work/tree.txt" || {
      echo "screen-reader: FAIL: not in the tree: /$line/" >&2
      failures=$((failures + 1))
    }
  done
}

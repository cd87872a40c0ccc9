// spoken_texts.h — the words a screen reader says about the board, by id: written in Swedish, said in the language in use.
#pragma once

constexpr char CONTEXT_SPOKEN[] = "reader";  // their place in the catalogues (msgctxt)

enum SpokenText {
    SPOKEN_BLACK,  // the colours in tile order: BLACK, GREEN, ORANGE, RED
    SPOKEN_GREEN,
    SPOKEN_ORANGE,
    SPOKEN_RED,
    SPOKEN_JOKER,
    SPOKEN_TILE,  // a colour and a number
    SPOKEN_EMPTY_CELL,
    SPOKEN_TABLE_PLACE,
    SPOKEN_IN_RUN,
    SPOKEN_IN_SET,
    SPOKEN_IN_ROW,
    SPOKEN_RUN,
    SPOKEN_RACK_PLACE,
    SPOKEN_EMPTY,
    SPOKEN_PICKED,
    SPOKEN_COMPUTER_LAID,
    SPOKEN_COMPUTER_LAID_ONE,
    SPOKEN_COMPUTER_DREW,
    SPOKEN_COMPUTER_PASSED,
    SPOKEN_ROW,
    SPOKEN_ROW_EMPTY,
    SPOKEN_RACK,
    SPOKEN_RACK_EMPTY,
    SPOKEN_TURN_OF,
    SPOKEN_POOL,
    SPOKEN_NO_GAME,
    SPOKEN_CLOCK,
    SPOKEN_TIME_LEFT,
    SPOKEN_ONE_TILE,  // a count and its word: one, or more (or none)
    SPOKEN_TILES,
    SPOKEN_ONE_MINUTE,
    SPOKEN_MINUTES,
    SPOKEN_ONE_SECOND,
    SPOKEN_SECONDS,
    SPOKEN_PLAYER,  // a seat whose name is blank
    SPOKEN_HOURGLASS,  // the board's buttons in the order of READER_HOURGLASS .. READER_BROOM
    SPOKEN_DRAW,
    SPOKEN_SORT_NUMBER,
    SPOKEN_SORT_COLOUR,
    SPOKEN_PLAYED,
    SPOKEN_CHECK,
    SPOKEN_BROOM,
    SPOKEN_COUNT
};

const char *SpokenText(int id);         // in the language in use, "" for an id without one
const char *SwedishSpokenText(int id);  // as written, or ""

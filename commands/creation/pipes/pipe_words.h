// The tokens and option words of the PIPES statement: its continuation
// token, the size, slope, stub and reducer words of its data, and the two
// word sets (the statement line, the data).
#pragma once

enum PipeToken {
    kCtPipes = 3141,  // a data line of PIPES

    kOwPd = 3701,  // "pd" v: the diameter
    kOwBr,         // "br" v: the bend radius ("br" "*" v: a factor of the diameter)
    kOwG,          // "g" v: the slope
    kOwCs,         // "cs" [v]: a stub pair
    kOwCd,         // "cd" p or v: a stub to a point or along the route
    kOwPipeR,      // "r": closes the route, or a reducer

    kTkComponent = 3710,  // "<" name [, options] ">": the reference was read
};

enum PipeWordSet {
    kWordsPipesStatement = 201,  // the attributes of the statement line
    kWordsPipeData,              // the pipe words, then the point-data words
};

// Registers the pipe words of the data (ahead of the point-data words, so
// that "r" followed by a size is a reducer).
void pipe_register_words(void);

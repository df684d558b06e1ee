// The BASIC interpreter of the built-in ROM on the whole machine: programs
// typed at the prompt and RUN, with the exact text they leave on the screen,
// the errors they raise and the memory layout programs PEEK at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rom/rom12k_symbols.h"
#include "storage/disk_image_builder.h"
#include "storage/program_loader.h"
#include "system/basic_session.h"

namespace quillor::test {
namespace {

TEST_F(Basic, ForLoopPrintsIntegersAndHalves) {
  EXPECT_EQ(Output("10 FOR I=1 TO 3:PRINT I;I*I/2:NEXT\n"), " 1  .5\n 2  2\n 3  4.5\n");
}

TEST_F(Basic, DirectStatementsRunAtThePrompt) {
  const std::string screen = Run("CLS\nPRINT 2+2\nA=7:PRINT A*6\n");
  EXPECT_NE(screen.find(">PRINT 2+2\n 4\nREADY\n>A=7:PRINT A*6\n 42\nREADY\n>"), std::string::npos) << screen;
}

// INPUT in a subroutine that a direct statement called reads its line into
// the input buffer: the rest of that statement (after the GOSUB) must still
// be there when RETURN comes back to it, so it does not run from there.
TEST_F(Basic, DirectStatementOutlivesInputInItsSubroutine) {
  Run("NEW\n100 INPUT A$:RETURN\nCLS\n");
  const std::string screen = Run("GOSUB 100:PRINT \"BACK \";A$\nABCDEFGHIJKLMNOPQRST\n");
  EXPECT_NE(screen.find("? ABCDEFGHIJKLMNOPQRST\nBACK ABCDEFGHIJKLMNOPQRST\nREADY"), std::string::npos)
      << screen;
}

TEST_F(Basic, NumbersPrintInTheDocumentedForms) {
  EXPECT_EQ(Output("10 PRINT 0;-0;1;-1;32767;-32768;32768;.5;-.25\n"
                   "20 PRINT 1.234567;123456;1234567;1E10;1.5E10;1E-05;.01\n"
                   "30 PRINT .001;1/3;2/3;100000!;999999;99999.9;9999999\n35 PRINT 1E38;-1.5E-20\n"
                   "40 PRINT STR$(5);\"|\";STR$(-2.5);\"|\";VAL(\" 12.5E1\");VAL(\"X\")\n"),
            " 0  0  1 -1  32767 -32768  32768  .5 -.25\n"
            " 1.23457  123456  1.23457E+06  1E+10  1.5E+10  1E-05  .01\n"
            " 1E-03  .333333  .666667  100000  999999  99999.9  1E+07\n 1E+38 -1.5E-20\n"
            " 5|-2.5| 125  0\n");
}

// Integer digits are gathered while the value still fits 16 bits; one
// past 32767 carries the number on as a single. Lines from
// 65280 on share the high byte FFh with direct mode's number FFFFh.
TEST_F(Basic, ConstantsAndLineNumbersNearTheirLimits) {
  EXPECT_EQ(Output("10 PRINT 3276;32766;32767;32769;32770;32779;65535;65536\n"
                   "20 PRINT 007;12%;3E2;327.5;32767+0;-32768+0;:GOSUB 60001:GOTO 65300\n"
                   "60001 PRINT 60001;:RETURN\n65300 PRINT 65300;\n65529 PRINT 65529\n"),
            " 3276  32766  32767  32769  32770  32779  65535  65536\n"
            " 7  12  300  327.5  32767 -32768  60001  65300  65529\n");
}

// A constant ends at the first character that is no digit: a lone digit
// before a keyword or the end of the line is taken at once, while a point,
// E or D in either case and the suffixes carry it on. The digits that
// overflow 16 bits (in the product by 4, 5, 10 or with the digit added)
// are read again as a single.
// An operand followed by a digit (after ')') ends there as well.
TEST_F(Basic, ConstantsEndWhereTheirDigitsEnd) {
  EXPECT_EQ(Output("10 A=1:B=2 :PRINT A;B;3;-4;1<2;5 AND 7;1.2.3;2e1;3E1;2!/8;7%:PRINT 9\n"
                   "20 PRINT 2d0/3;2#/3\n30 PRINT 200000;150000;99999;65539;1234567\n"
                   "40 PRINT (2)3;(4)0;-(5) 6;ABS(-7)8\n50 A= 7:B= 8 :PRINT A;B; 9\n"),
            " 1  2  3 -4 -1  5  1.2  .3  20  30  .25  7\n 9\n"
            " .6666666666666667  .6666666666666667\n"
            " 200000  150000  99999  65539  1.23457E+06\n"
            " 2  3  4  0 -5  6  7  8\n 7  8  9\n");
}

TEST_F(Basic, OperatorsFollowTheirPrecedence) {
  EXPECT_EQ(Output("10 PRINT 2+3*4;(2+3)*4;10-2-3;2^10;-2^2;2^-1;7/2\n"
                   "20 PRINT 1<2;1>2;1=1;1<>1;2>=2;2<=1;NOT 0;NOT 1<2\n"
                   "30 PRINT 12 AND 10;12 OR 3;-1 AND 255;3*2>5 AND 1\n"
                   "40 PRINT 200*200;32767+1;-32767-2;3*2.5;7-7.5\n"),
            " 14  20  5  1024 -4  .5  3.5\n"
            "-1  0 -1  0 -1  0 -1  0\n"
            " 8  15  255  1\n"
            " 40000  32768 -32769  7.5 -.5\n");
}

// A relation's characters may come in either order and with blanks between.
TEST_F(Basic, RelationsTakeBlanksBetweenTheirCharacters) {
  EXPECT_EQ(Output("10 PRINT 1< >2;2> = 2;3 <  = 2;1 =< 1;2=>3;2 > 1\n"), "-1 -1  0 -1  0 -1\n");
}

// An integer meets a single on either side of each operator as a single;
// two integers divide and raise as singles.
TEST_F(Basic, IntegersAndSinglesMeetAsSingles) {
  EXPECT_EQ(Output("10 A%=3:B=1.5:PRINT A%/2;2/A%;B+A%;A%+B;B-A%;A%-B;B*A%;A%*B;A%^2;B^A%;A%^B\n"
                   "20 PRINT B<A%;A%<B;A%>B;B>A%;B=1.5;A%=3.0;A%<>B;2^-1\n"),
            " 1.5  .666667  4.5  4.5 -1.5  1.5  4.5  4.5  9  3.375  5.19615\n"
            "-1  0 -1  0 -1 -1 -1  .5\n");
}

// A name without a suffix takes its letter's DEF type, so A is A! here.
// Constants with eight and more digits, a D exponent or '#' are doubles,
// printed with up to sixteen digits; a single given to a double keeps its
// binary value (1.1 becomes 1.100000023841858).
TEST_F(Basic, DoublePrecisionThroughout) {
  EXPECT_EQ(Output("10 A#=1/3#:B#=2D0/3:PRINT A#;B#;A#+B#\n"
                   "20 PRINT 1.2345678;12345678;1234567;1.5#;1D20;-1D-20\n"
                   "30 DEFDBL D:D=1.1:E#=1.1#:PRINT D;E#;CSNG(E#);CDBL(1.5)\n"
                   "40 PRINT CINT(-2.5#);INT(-2.5#);FIX(-2.5#);ABS(-2.5#);SGN(-2.5#);INT(1D15+.5#)\n"
                   "50 IF 1#/3<.3333334 THEN PRINT \"LT\" ELSE PRINT \"GE\"\n"
                   "60 DIM M#(3):M#(2)=1D16+1:PRINT M#(2)-1D16;VARPTR(M#(3))-VARPTR(M#(2))\n"
                   "70 X#=0:FOR I=1 TO 10:X#=X#+.1#:NEXT:PRINT X#\n"
                   "75 FOR D=1 TO 2 STEP .5#:PRINT D;:NEXT:PRINT\n"
                   "80 PRINT STR$(1#/7);VAL(\"1.23456789012\")*10\n"),
            " .3333333333333333  .6666666666666667  1\n"
            " 1.2345678  12345678  1.23457E+06  1.5  1D+20 -1D-20\n"
            " 1.100000023841858  1.1  1.1  1.5\n"
            "-3 -3 -2  2.5 -1  1000000000000000\n"
            "LT\n"
            " 1  8\n"
            " 1\n"
            " 1  1.5  2\n"
            " .1428571428571429 12.3456789012\n");
}

// A double that vanishes (a quotient or product below the smallest
// double, FIX of a negative fraction) is 0 and prints as " 0", as a
// single does, whatever sign bit it kept.
TEST_F(Basic, VanishingDoublesPrintWithoutSign) {
  EXPECT_EQ(Output("10 PRINT -1D-38/1D10;-1D-38/-1D10;-1D-30*1D-30;FIX(-.3#);FIX(-.3)\n"),
            " 0  0  0  0  0\n");
}

// A product or quotient whose exponent reaches 2^128 before it is
// normalised still fits when its mantissa is below one half.
TEST_F(Basic, NumbersNearTheLargestDoNotOverflow) {
  EXPECT_EQ(Output("10 PRINT 1.7E38;1E38*1.7;1E38/.6;1.701411E38\n"
                   "20 PRINT 1.7D38;1D38*1.7#;1.701411834544556D38\n30 PRINT 1E38*2\n"),
            " 1.7E+38  1.7E+38  1.66667E+38  1.70141E+38\n"
            " 1.7D+38  1.7D+38  1.701411834544556D+38\n?OV ERROR IN 30\n");
}

// The functions compute in single precision (a double argument is rounded
// first) and print what the host's functions give, rounded to six digits.
TEST_F(Basic, MathematicalFunctions) {
  EXPECT_EQ(Output("10 PRINT SQR(2);SQR(16);LOG(10);EXP(1);SIN(1);COS(1)\n"
                   "20 PRINT TAN(1);ATN(1)*4;2^.5;(-2)^3;10^-2;0^0\n"
                   "30 PRINT SIN(0);COS(0);ATN(-1E30);EXP(-100);LOG(1);SQR(0)\n"
                   "40 PRINT SQR(2#);EXP(LOG(7));SIN(3.14159265#);COS(-1E5);1.0001^40000\n"),
            " 1.41421  4  2.30259  2.71828  .841471  .540302\n"
            " 1.55741  3.14159  1.41421 -8  .01  1\n"
            " 0  1 -1.5708  0  0  0\n"
            " 1.41421  7 -8.74228E-08 -.999361  54.6235\n");
}

// Large angles: the whole number of turns must be counted in double
// precision (with 1/2pi as a single it was off by one or more from about
// 1E8 on, the series got an angle beyond pi, SIN(1E9) gave -1.76564E+10
// and SIN(1E15) ?OV), so a single up to 1E9 keeps six digits (the host's
// values of the exact singles).
TEST_F(Basic, SinCosAndTanOfLargeAnglesKeepTheirRange) {
  EXPECT_EQ(Output("10 PRINT SIN(1E9);COS(1E9);TAN(1E9);SIN(-1E9)\n"
                   "20 PRINT ABS(SIN(1E15))<=1;ABS(COS(3E12))<=1\n"),
            " .545843  .837887  .651452 -.545843\n"
            "-1 -1\n");
}

// SQR of a negative number, LOG of 0 or less and a negative number to a
// broken power are ?FC; 0 to a negative power ?/0; too large a result ?OV.
TEST_F(Basic, MathematicalFunctionErrors) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 90:N=0\n"
                   "20 N=N+1:ON N GOTO 31,32,33,34,35,36,37,38:PRINT:END\n"
                   "31 A=SQR(-1)\n32 A=LOG(0)\n33 A=LOG(-2)\n34 A=(-8)^(1/3)\n"
                   "35 A=0^-1\n36 A=EXP(89)\n37 A=10^39\n38 A=(-2)^200\n"
                   "90 PRINT ERR/2+1;:RESUME 20\n"),
            " 5  5  5  5  11  6  6  6\n");
}

TEST_F(Basic, VariablesKeepTwoCharactersAndTheirTypes) {
  EXPECT_EQ(Output("10 ABC=1:ABD=2:A%=3.7:A!=4.5:A$=\"S\":A#=1.25\n"
                   "20 PRINT ABC;A%;A!;A$;A#;A\n"
                   "30 DEFINT I-K:I=2.9:J=-2.5:DEFSTR S:S=\"T\":PRINT I;J;S\n"),
            " 2  3  4.5 S 1.25  4.5\n 2 -3 T\n");
}

// A name ends at a token, a suffix, a blank, '(' or punctuation; each path
// through the name reader must find the same variable.
TEST_F(Basic, NamesEndAtEveryKindOfCharacter) {
  EXPECT_EQ(Output("10 DIM AB(3):AB (2)=5:A1$(1)=\"Q\":X=AB(2)+1:PRINT X;AB( 2 );A1$(1)\n"
                   "20 A=1:B=2:PRINT A;B;A<B:IF A<B THEN PRINT \"LT\"\n"
                   "30 C%=7:D#=1.5:E!=2:F$=\"S\":PRINT C%;D#;E!;F$;C% ;D# :LET G = 3 :PRINT G\n"),
            " 6  5 Q\n 1  2 -1\nLT\n 7  1.5  2 S 7  1.5\n 3\n");
  // The second array is found past the first; a wrong count of subscripts
  // is ?BS, a DIM of an array that exists ?DD whatever its subscripts.
  EXPECT_EQ(Output("10 DIM A(2),B(2,3):B(1,2)=7:B(2,3)=8:A(1)=B(1,2)+B(2,3):PRINT A(1);B(1,2)\n"),
            " 15  7\n");
  EXPECT_EQ(Output("10 DIM A(3):X=A(1,1)\n"), "?BS ERROR IN 10\n");
  EXPECT_EQ(Output("10 DIM A(3):DIM A(2,2)\n"), "?DD ERROR IN 10\n");
  for (const char* program : {"10 A 5\n", "10 DIM M(3):X=M(1\n", "10 FOR I=1 5\n"}) {
    EXPECT_NE(Output(program).find("?SN ERROR IN 10\n"), std::string::npos) << program;
  }
}

// Without STEP a loop counts by 1 in its own type; a FOR on a variable that
// already has a loop drops that loop and the loops inside it.
TEST_F(Basic, LoopsWithoutStepAndLoopsStartedAgain) {
  EXPECT_EQ(Output("10 FOR I%=1 TO 3:PRINT I%;:NEXT:FOR D#=1 TO 2:PRINT D#;:NEXT\n"
                   "20 FOR S=-1 TO 1:PRINT S;:NEXT:PRINT I%;D#;S\n"
                   "30 FOR I=1 TO 3:FOR J=1 TO 2:FOR I=5 TO 6:PRINT I;:NEXT I:NEXT J\n"),
            " 1  2  3  1  2 -1  0  1  4  3  2\n 5  6\n?NF ERROR IN 30\n");
}

TEST_F(Basic, ControlFlowStatements) {
  EXPECT_EQ(Output("10 GOSUB 100:PRINT \"B\";:ON 2 GOTO 20,30,40\n"
                   "20 PRINT \"X\":END\n"
                   "30 IF 1>2 THEN PRINT \"Y\" ELSE PRINT \"N\";:IF 2>1 GOTO 50\n"
                   "40 PRINT \"Z\"\n"
                   "50 FOR I=9 TO 1 STEP -4:FOR J=1 TO 2:PRINT I*10+J;:NEXT J,I:PRINT\n"
                   "60 ON 5 GOSUB 100:IF 1 THEN IF 0 THEN PRINT 1 ELSE PRINT 2 ELSE PRINT 3\n"
                   "70 REM NOT PRINTED:PRINT 9\n"
                   "75 IF 0 THEN IF 1 THEN PRINT 7 ELSE PRINT 8 ELSE PRINT \"F\";\n"
                   "80 PRINT \"E\" ' REMARK\n"
                   "90 END\n"
                   "100 PRINT \"S\";:RETURN\n"),
            "SBN 91  92  51  52  11  12\n 2\nFE\n");
}

// GOTO and GOSUB search forward from the running line when the target lies
// after it, else from the first line; both must reach the first and the
// last line and report a missing one either way.
TEST_F(Basic, JumpsReachEveryLineForwardAndBackward) {
  EXPECT_EQ(
      Output("5 N=N+1:IF N=3 THEN 50\n10 PRINT N;:GOTO 30\n20 PRINT \"X\"\n"
             "30 IF N<2 THEN GOTO 5 ELSE GOTO 40\n40 GOSUB 60:GOTO 5\n50 END\n60 PRINT \"S\";:RETURN\n"),
      " 1  2 S\n");
  EXPECT_EQ(Output("10 GOTO 25\n20 PRINT 20\n30 PRINT 30\n"), "?UL ERROR IN 10\n");
  EXPECT_EQ(Output("10 PRINT 10\n20 GOTO 15\n"), " 10\n?UL ERROR IN 20\n");
  EXPECT_EQ(Output("10 GOSUB 40000\n20 PRINT 20\n"), "?UL ERROR IN 10\n");
  // After RETURN the running line is the GOSUB's again: a jump forward from
  // there must not start at the subroutine's line.
  EXPECT_EQ(Output("10 GOSUB 90:GOTO 30\n20 PRINT \"NO\"\n30 PRINT \"YES\":END\n90 RETURN\n"), "YES\n");
}

// A direct GOTO after the program has changed must not start from a line
// the change moved.
TEST_F(Basic, DirectGotoAfterAnEditFindsTheLine) {
  Run("NEW\n10 PRINT \"A\":END\n30 PRINT \"C\":END\nRUN\n");
  Run("10\n20 PRINT \"B\":END\nCLS\n");
  const std::string screen = Run("GOTO 30\n");
  EXPECT_NE(screen.find(">GOTO 30\nC\nREADY"), std::string::npos) << screen;
}

// NEW leaves only the end mark, and after it the old first line's number
// (1, below every target): a jump forward from "the first line" must see
// that the program is empty, not take the end mark 0000 for a link, which
// would read the ROM at 0 as a line numbered with the word at 2.
TEST_F(Basic, JumpsInAnEmptyProgramReportAMissingLine) {
  Run("NEW\n1 PRINT\nNEW\nCLS\n");
  const std::string romLine = std::to_string(m.Word(2));
  for (const std::string jump : {"GOTO ", "GOSUB ", "RUN "}) {
    const std::string screen = Run(jump + romLine + "\n");
    EXPECT_NE(screen.find(jump + romLine + "\n?UL ERROR\nREADY\n>"), std::string::npos) << screen;
  }
}

// An integer product that leaves 16 bits is computed again as a single;
// -32768 still fits.
TEST_F(Basic, IntegerProductsBeyondSixteenBitsBecomeSingles) {
  EXPECT_EQ(Output("10 A%=200:B%=-164:C%=256:D%=-128:E%=0\n"
                   "20 PRINT A%*B%;A%*A%;C%*D%;C%*C%;D%*D%*D%;E%*D%;B%*B%*B%\n"),
            "-32800  40000 -32768  65536 -2.09715E+06  0 -4.41094E+06\n");
}

// Integer relations between values far apart across zero, where the
// 16-bit difference overflows.
TEST_F(Basic, IntegerRelationsAcrossZero) {
  EXPECT_EQ(Output("10 A%=30000:B%=-30000:C%=-32768:D%=32767\n"
                   "20 PRINT A%>B%;A%<B%;B%<A%;B%>=A%;C%<D%;D%<=C%;C%=C%;C%<>D%\n"),
            "-1  0 -1  0 -1  0 -1 -1\n");
}

// Integer loops whose value and limit lie far apart across zero: the
// 16-bit difference overflows, the test must still see the true order.
TEST_F(Basic, IntegerLoopsCompareAcrossZero) {
  EXPECT_EQ(Output("10 FOR I%=-32000 TO 31000 STEP 16000:PRINT I%;:NEXT:PRINT I%\n"
                   "20 FOR I%=30000 TO -29000 STEP -20000:PRINT I%;:NEXT:PRINT I%\n"
                   "30 FOR I%=5 TO -5:PRINT I%;:NEXT:PRINT I%\n"),
            "-32000 -16000  0  16000  32000\n 30000  10000 -10000 -30000\n 5  6\n");
}

TEST_F(Basic, LoopsNestWithSubroutinesAndSeveralNextVariables) {
  EXPECT_EQ(Output("10 FOR I=1 TO 2:FOR J=1 TO 2:PRINT I*10+J;:NEXT J,I:PRINT\n"
                   "20 FOR I%=3 TO 1 STEP -1:GOSUB 100:NEXT\n30 FOR K=1 TO 3:FOR L=1 TO 9:NEXT K:PRINT L\n"
                   "40 FOR A=1 TO 2:FOR B=1 TO 2:NEXT A:PRINT A;B:NEXT B\n99 END\n"
                   "100 FOR J=1 TO 5:IF J=2 THEN RETURN\n110 NEXT J\n"),
            " 11  12  21  22\n 1\n 3  1\n?NF ERROR IN 40\n");
  EXPECT_EQ(Output("10 PRINT CHR$(65);INP(255)>=0:PRINT CHR$(256)\n"), "A-1\n?FC ERROR IN 10\n");
}

// NEXT with a name of one letter matches the innermost loop by the whole
// name: its second character and its type count, the type the letter has
// when NEXT runs, and a GOSUB entry hides the loops outside it. Loops of
// each type run through NEXT v and NEXT v,w.
TEST_F(Basic, NextMatchesTheInnermostLoopByTheWholeName) {
  EXPECT_EQ(Output("10 DEFDBL D:DEFINT I:FOR D=1 TO 2:FOR I=1 TO 2:FOR S=.5 TO 0 STEP -.5:PRINT S;:NEXT S,I:"
                   "PRINT D;I;:NEXT D:PRINT D;I;S\n"
                   "20 FOR KA=1 TO 2:FOR K=3 TO 4:NEXT K:PRINT KA;K;:NEXT KA:PRINT\n"),
            " .5  0  .5  0  1  3  .5  0  .5  0  2  3  3  3 -.5\n 1  5  2  5\n");
  for (const char* program :
       {"10 FOR K%=1 TO 2:NEXT K\n", "10 FOR D#=1 TO 2:NEXT D\n", "10 FOR KA=1 TO 2:NEXT K\n",
        "10 FOR K=1 TO 2:DEFINT K:NEXT K\n", "10 NEXT K\n"})
    EXPECT_EQ(Output(program), "?NF ERROR IN 10\n") << program;
  EXPECT_EQ(Output("10 FOR K=1 TO 2:GOSUB 20\n20 NEXT K\n"), "?NF ERROR IN 20\n");
}

// NEXT adds the step while the loop's limit lies just above the stack: a
// sum of exactly 0 must not disturb the limit's low bytes, which decide
// whether 1.99998 is still within 1.99999.
TEST_F(Basic, NextReachesALimitAfterASumOfZero) {
  EXPECT_EQ(Output("10 FOR I=-1.99998 TO 1.99999 STEP 1.99998:PRINT I;:NEXT:PRINT \"E\"\n"),
            "-1.99998  0  1.99998 E\n");
}

// A loop on an array element is closed by NEXT with that element, never by
// NEXT with the array's letter alone: that names the simple variable. What
// the element before holds must not matter: A(0) = 16640 puts the bytes
// 00 41h before A(1), as the name "A" of a simple variable would lie.
TEST_F(Basic, NextWithALetterIgnoresALoopOnAnArrayElement) {
  for (const char* value : {"0", "16640"})
    EXPECT_EQ(Output(std::string("10 DEFINT A:DIM A(2):A(0)=") + value +
                     ":FOR A(1)=1 TO 3:PRINT A(1);:NEXT A:PRINT \"END\"\n"),
              " 1\n?NF ERROR IN 10\n")
        << value;
  // Loops on elements of every type, closed by the element or by NEXT alone.
  EXPECT_EQ(Output("10 DIM B(2),A%(2):FOR B(1)=1 TO 2 STEP .5:PRINT B(1);:NEXT B(1)\n"
                   "20 FOR A%(2)=1 TO 3:PRINT A%(2);:NEXT:PRINT \"E\"\n"),
            " 1  1.5  2  1  2  3 E\n");
}

// An address from 32768 up is a single: its mantissa's bits are the
// address (a fraction dropped); a negative single that large is none.
TEST_F(Basic, AddressesAboveTheIntegerRange) {
  EXPECT_EQ(Output("10 POKE 40000,7:POKE 65535,9:PRINT PEEK(40000);PEEK(-25536);PEEK(65535.5)\n"
                   "20 PRINT PEEK(-40000)\n"),
            " 7  7  9\n?OV ERROR IN 20\n");
}

// The same addresses given as doubles (a double variable, a # constant,
// CDBL): PEEK and POKE take -32768..65535 whatever the type, so 40000# is
// the address 40000, not ?OV.
TEST_F(Basic, AddressesAboveTheIntegerRangeAsDoubles) {
  EXPECT_EQ(Output("10 A#=40000:POKE A#,7:POKE 65535#,9:POKE CDBL(32768),5\n"
                   "20 PRINT PEEK(40000);PEEK(A#);PEEK(-1);PEEK(65535.5#);PEEK(-32768);PEEK(-1#)\n"),
            " 7  7  9  9  5  9\n");
}

// RETURN tells the stack's top by the low byte first. Eight GOSUBs (6 bytes
// each) and thirteen FOR loops (16 each) fill 256 bytes, so RETURN starts
// at an entry whose low byte is the top's while the high byte is not.
TEST_F(Basic, ReturnPassesAnEntryAWholePageBelowTheTop) {
  std::string program = "10 GOSUB 11:PRINT \"OK\":END\n";
  for (int line = 11; line <= 17; ++line)
    program += std::to_string(line) + " GOSUB " + std::to_string(line + 1) + ":RETURN\n";
  program += "18 FOR A=1 TO 1";
  for (char v = 'B'; v <= 'M'; ++v) program += std::string(":FOR ") + v + "=1 TO 1";
  EXPECT_EQ(Output(program + ":RETURN\n"), "OK\n");
}

TEST_F(Basic, PrintZonesTabAndPosition) {
  EXPECT_EQ(Output("10 PRINT 1,\"A\",-2\n20 PRINT TAB(5);\"T\";TAB(3);\"U\";POS(0)\n"
                   "30 PRINT \"AB\";:PRINT \"CD\",:PRINT \"E\"\n"),
            " 1              A               -2\n     TU 7\nABCD            E\n");
  // TAB( past the line's end stops at the next line; ELSE may follow it.
  EXPECT_EQ(
      Output("10 PRINT \"AB\";TAB(70);\"K\";:IF 1 THEN PRINT TAB(3) ELSE PRINT \"N\"\n20 PRINT \"Z\"\n"),
      "AB\nK  Z\n");
  Run("CLS\nPRINT @ 70,\"HERE\";\n");
  EXPECT_EQ(m.Byte(0x3C00 + 70), 'H');
  // PRINT @ p alone ends the statement without a new line; blanks may
  // stand around the ','.
  Run("CLS\nPRINT @ 200 :PRINT \"C\";:PRINT @ 300 , \"D\";:PRINT @ 400\n");
  EXPECT_EQ(m.Byte(0x3C00 + 200), 'C');
  EXPECT_EQ(m.Byte(0x3C00 + 300), 'D');
}

// The screen driver's control codes printed from BASIC: cursor moves,
// home, line start, erasing to the end of the line and of the screen, and
// 32 columns (even cells only); 09h and 10h are none and show nothing.
TEST_F(Basic, ControlCodesMoveAndEraseOnTheScreen) {
  Run("NEW\n10 CLS:PRINT \"ABC\";CHR$(24);CHR$(24);\"X\";CHR$(25);\"Y\";CHR$(26);CHR$(26);CHR$(26);\"Z\";"
      "CHR$(27);CHR$(27);CHR$(27);\"W\";CHR$(29);\"V\";CHR$(28);\"H\";CHR$(9);CHR$(16);\"I\";\n"
      "20 PRINT @ 900,\"PQRS\";:PRINT @ 898,CHR$(31);:PRINT @ "
      "200,\"ABCDEF\";CHR$(24);CHR$(24);CHR$(24);CHR$(30);\n"
      "30 PRINT @ 641,CHR$(23);\"AB\";\nRUN\n");
  std::string top;
  for (int i = 0; i < 6; ++i) top += static_cast<char>(m.Byte(0x3C00 + i));
  EXPECT_EQ(top, "HICY W");
  EXPECT_EQ(m.Byte(0x3C00 + 196), 'Z');
  std::string row3;
  for (int i = 200; i < 206; ++i) row3 += static_cast<char>(m.Byte(0x3C00 + i));
  EXPECT_EQ(row3, "ABC   ");
  EXPECT_EQ(m.Byte(0x3C00 + 900), ' ');
  EXPECT_EQ(m.Byte(0x3C00 + 903), ' ');
  EXPECT_EQ(m.Byte(0x3C00 + 640), 'A');
  EXPECT_EQ(m.Byte(0x3C00 + 641), ' ');
  EXPECT_EQ(m.Byte(0x3C00 + 642), 'B');
}

TEST_F(Basic, StringFunctionsAndComparison) {
  EXPECT_EQ(
      Output("10 A$=\"HELLO\":B$=A$+\" WORLD\":PRINT B$;LEN(B$)\n"
             "20 PRINT LEFT$(B$,3);\"|\";RIGHT$(B$,2);\"|\";MID$(B$,2,3);\"|\";MID$(B$,7);\"|\";MID$(B$,20)\n"
             "30 PRINT ASC(\"A\");CHR$(66);STRING$(3,\"*\");STRING$(2,45)\n"
             "40 PRINT \"A\"<\"B\";\"AB\">\"A\";\"X\"=\"X\";\"\"<\"A\"\n"
             "50 PRINT \"B\"<\"A\";\"AC\">\"AB\";\"AB\"<\"AA\";\"A\"<\"AB\";\"AB\"<=\"A\";\"A\">=\"A\"\n"),
      "HELLO WORLD 11\nHEL|LD|ELL|WORLD|\n 65 B***--\n-1 -1 -1 -1\n 0 -1  0 -1  0 -1\n");
}

// The functions and statements whose shared paths are easy to break: each
// number type through SGN, ABS and CINT, signs read by VAL, the clamps of
// LEFT$ and RIGHT$, ON with GOSUB, a false IF with quotes and an ELSE in a
// string, DEFINT ranges, mixed integer and single operands, integer
// relations across signs, and new variables made between arrays in use.
TEST_F(Basic, SharedPathsOfFunctionsAndStatements) {
  EXPECT_EQ(Output("10 PRINT SGN(-7);SGN(0);SGN(9);SGN(-.5);SGN(0!);SGN(-3#);SGN(0#)\n"
                   "20 PRINT ABS(-7);ABS(-32768);ABS(-1.5);ABS(0);CINT(2.7);CINT(-32768)\n"
                   "30 PRINT LEN(\"ABC\");LEN(\"\");ASC(\"B\");VAL(\"-1.5E+2\");VAL(\"+3\");VAL(\"2E-1\")\n"
                   "40 A$=\"HELLO\":PRINT LEFT$(A$,2);\"|\";RIGHT$(A$,9);\"|\";LEFT$(A$,0);\"|\"\n"
                   "50 ON 2 GOSUB 90,95:ON 3 GOTO 90,95,60\n"
                   "60 IF 0 THEN PRINT \"X:ELSE\":PRINT \"Y\" ELSE PRINT \"Z\"\n"
                   "70 DEFINT I-K:I=5/2:K=-7/2:L=5/2:PRINT I;K;L;2*1.5;.5-3;-5<3;3<-5\n"
                   "75 DIM A%(2),C#(1):A%(2)=4:Q=1:C#(1)=A%(2)/Q:R$=\"S\":PRINT C#(1);R$;Q\n"
                   "80 END\n90 PRINT \"A\";:RETURN\n95 PRINT \"B\";:RETURN\n"),
            "-1  0  1 -1  0 -1  0\n 7  32768  1.5  0  2 -32768\n 3  0  66 -150  3  .2\n"
            "HE|HELLO||\nBZ\n 2 -4  2.5  3 -2.5 -1  0\n 4 S 1\n");
}

// CINT, an integer variable and a subscript take the largest whole number
// not above a single or double: a positive single is only truncated, a
// negative one or a double goes another way, a string fails.
TEST_F(Basic, NumbersBecomeIntegersByTheirFloor) {
  EXPECT_EQ(Output("10 DIM M(3):M(2)=7:A%=-1.5:B%=2.99:C%=-4#/3\n"
                   "20 PRINT CINT(-2.5);CINT(-.5);CINT(-0!);CINT(32767.9);A%;B%;C%;M(2.9);M(-0!)\n"
                   "30 PRINT CINT(-32768.5)\n"),
            "-3 -1  0  32767 -2  2 -2  7  0\n?OV ERROR IN 30\n");
  EXPECT_EQ(Output("10 DIM M(3):M(1)=5:PRINT M(3.5);M(1.9#);:PRINT M(-.5)\n"), " 0  5\n?BS ERROR IN 10\n");
  EXPECT_EQ(Output("10 PRINT CINT(\"1\")\n"), "?TM ERROR IN 10\n");
  EXPECT_EQ(Output("10 DIM M(3):PRINT M(\"1\")\n"), "?TM ERROR IN 10\n");
}

TEST_F(Basic, StringFunctionArgumentsAreChecked) {
  EXPECT_NE(Run("CLS\nPRINT MID$(5,1)\n").find("?TM ERROR"), std::string::npos);
  EXPECT_NE(Run("CLS\nPRINT MID$(\"AB\",0)\n").find("?FC ERROR"), std::string::npos);
  EXPECT_NE(Run("CLS\nPRINT LEFT$(\"AB\" 1)\n").find("?SN ERROR"), std::string::npos);
  EXPECT_NE(Run("CLS\nPRINT RIGHT$ (\"ABC\", 2);LEN (\"XY\");FRE (0)>0\n").find("BC 2 -1\n"),
            std::string::npos);
  EXPECT_NE(Run("CLS\nPRINT LEN(5)\n").find("?TM ERROR"), std::string::npos);
  EXPECT_NE(Run("CLS\nPRINT STRING$ (2 ,\"AB\");VARPTR (A)>0\n").find("AA-1\n"), std::string::npos)
      << m.Screen();
  // An empty string has no character to repeat (as ASC("")).
  EXPECT_NE(Run("CLS\nPRINT STRING$(3,\"\")\n").find("?FC ERROR"), std::string::npos) << m.Screen();
}

TEST_F(Basic, ReadDataRestoreAndInput) {
  EXPECT_EQ(Output("10 READ A,B$,C:PRINT A;B$;C:RESTORE:READ D:PRINT D\n"
                   "20 DATA 1, \"X,Y\" , -2.5\n30 READ E$,E:PRINT E$;E:READ F\n"),
            " 1 X,Y-2.5\n 1\nX,Y-2.5\n?OD ERROR IN 30\n");
  Run("NEW\n10 INPUT \"N\";A,B$:PRINT A+1;B$\nCLS\nRUN\n");
  Run("X\n");
  Run("4,HI\n");
  EXPECT_NE(m.Screen().find("N? X\n?REDO\nN? 4,HI\n 5 HI\nREADY"), std::string::npos) << m.Screen();
  Run("CLS\nRUN\n4\nHO,JO\n");
  EXPECT_NE(m.Screen().find("N? 4\n?? HO,JO\n?EXTRA IGNORED\n 5 HO\nREADY"), std::string::npos) << m.Screen();
  // An empty line (ENTER alone) is no BREAK: INPUT asks for more.
  Run("CLS\nRUN\n\n7,OK\n");
  EXPECT_NE(m.Screen().find("\n?? 7,OK\n 8 OK\nREADY"), std::string::npos) << m.Screen();
  // Unquoted items lose their leading and trailing blanks, not inner ones.
  EXPECT_EQ(Output("10 READ A$,B$,C$:PRINT \"<\";A$;\"><\";B$;\"><\";C$;\">\"\n20 DATA AB  , C D ,\n"),
            "<AB><C D><>\n");
}

// A DATA item that is no valid number for READ's variable is a syntax
// error of its DATA line: reported there, that line in the editor, ERL.
// RESUME and RESUME NEXT still go back to the READ's statement (its line
// is the running one again). READ's own faults stay in its line (?OD:
// ReadDataRestoreAndInput).
// Text after a quoted item's closing quote makes it no valid item, as
// text after a number does: READ took the text up to the quote and lost
// the rest of the DATA list (?OD), INPUT kept part of the line.
TEST_F(Basic, TextAfterAQuotedItemIsNoValidItem) {
  EXPECT_TRUE(SyntaxErrorEditsLine("10 READ A$,B$:PRINT A$;B$\n20 DATA \"A\"B,C\n", 20)) << m.Screen();
  EXPECT_EQ(Output("10 READ A$,B$:PRINT A$;\"/\";B$\n20 DATA \"A\" ,C\n"), "A/C\n");
  Run("NEW\n10 INPUT A$,B$:PRINT A$;\"/\";B$\nCLS\nRUN\n");
  Run("\"A\"B,C\n");
  Run("\"A\" , C\n");
  EXPECT_NE(m.Screen().find("? \"A\"B,C\n?REDO\n? \"A\" , C\nA/C\nREADY"), std::string::npos) << m.Screen();
}

TEST_F(Basic, BadDataItemIsAnErrorOfItsDataLine) {
  EXPECT_TRUE(SyntaxErrorEditsLine("10 READ A:PRINT A\n20 DATA X\n", 20)) << m.Screen();
  // Further on in a DATA line already begun, and past lines without DATA.
  EXPECT_TRUE(SyntaxErrorEditsLine("10 READ A:READ B,C\n20 DATA 1,1.2.3\n", 20)) << m.Screen();
  EXPECT_NE(Run("NEW\n10 READ A:PRINT A:READ B\n20 DATA 1\n30 REM\n40 DATA 2X\nCLS\nRUN\n")
                .find(" 1\n?SN ERROR IN 40\n"),
            std::string::npos)
      << m.Screen();
  Run("Q");
  // A READ typed at the prompt too; the prompt's statements are direct again.
  EXPECT_NE(Run("NEW\n20 DATA X\nCLS\nREAD A\n").find(">READ A\n?SN ERROR IN 20\nREADY\n20 "),
            std::string::npos)
      << m.Screen();
  Run("Q");
  EXPECT_NE(Run("CLS\nPRINT 1/0\n").find("?/0 ERROR\nREADY\n>"), std::string::npos) << m.Screen();
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 READ A:PRINT A;:ERROR 5\n30 END\n40 DATA X,7\n"
                   "100 PRINT ERR/2+1;ERL;:IF ERL=40 THEN READ B$:PRINT B$;:RESUME\n110 RESUME NEXT\n"),
            " 2  40 X 7  5  20\n");
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 READ A:PRINT \"ON\";:ERROR 5\n30 END\n40 DATA X\n"
                   "100 PRINT ERR/2+1;ERL;:RESUME NEXT\n"),
            " 2  40 ON 5  20\n");
  EXPECT_TRUE(SyntaxErrorEditsLine("10 READ A B\n20 DATA 1\n", 10)) << m.Screen();
}

// A quoted DATA item may hold a colon; the statement after the DATA is
// still tokenised and runs.
TEST_F(Basic, QuotedDataItemHoldsAColon) {
  EXPECT_EQ(Output("10 READ A$,B$:PRINT A$;B$\n20 DATA \"A:B\",C:PRINT \"Y\"\n"), "A:BC\nY\n");
}

TEST_F(Basic, EveryErrorCodeHasItsMessage) {
  const char* codes[] = {"NF", "SN", "RG", "OD", "FC", "OV", "OM", "UL", "BS", "DD", "/0", "ID",
                         "TM", "OS", "LS", "ST", "CN", "NR", "RW", "UE", "MO", "FD", "L3"};
  for (int code = 1; code <= 23; ++code) {
    const std::string screen = Run("CLS\nERROR " + std::to_string(code) + "\n");
    EXPECT_NE(screen.find(std::string("\n?") + codes[code - 1] + " ERROR\nREADY\n>"), std::string::npos)
        << code << screen;
  }
  EXPECT_NE(Run("CLS\nERROR 99\n").find("?UE ERROR\n"), std::string::npos);
  // ERR is twice the code less one, also past 255.
  EXPECT_EQ(Output("10 ON ERROR GOTO 100:ERROR 200\n20 ERROR 1\n30 END\n100 PRINT ERR;:RESUME NEXT\n"),
            " 398  0\n");
}

TEST_F(Basic, ErrorsRaisedByStatementsShowTheirLine) {
  EXPECT_EQ(Output("10 PRINT 1/0\n"), "?/0 ERROR IN 10\n");
  EXPECT_EQ(Output("10 NEXT\n"), "?NF ERROR IN 10\n");
  EXPECT_EQ(Output("10 RETURN\n"), "?RG ERROR IN 10\n");
  EXPECT_EQ(Output("20 GOTO 5\n"), "?UL ERROR IN 20\n");
  EXPECT_EQ(Output("10 X%=40000\n"), "?OV ERROR IN 10\n");
  EXPECT_EQ(Output("10 DIM A(3):A(4)=1\n"), "?BS ERROR IN 10\n");
  EXPECT_EQ(Output("10 DIM A(3,2):A(3,2)=1:PRINT A(3,2):A(2,3)=1\n"), " 1\n?BS ERROR IN 10\n");
  EXPECT_EQ(Output("10 DIM A(3):DIM A(2)\n"), "?DD ERROR IN 10\n");
  // A DIM that failed leaves the next array its implicit size.
  Run("DIM 5\n");
  EXPECT_EQ(Output("10 A(12)=1\n"), "?BS ERROR IN 10\n");
  EXPECT_EQ(Output("10 A$=1\n"), "?TM ERROR IN 10\n");
  // A string with a number, and strings under an operator other than + and
  // the relations.
  EXPECT_EQ(Output("10 PRINT \"A\"+1\n"), "?TM ERROR IN 10\n");
  EXPECT_EQ(Output("10 PRINT \"A\"-\"B\"\n"), "?TM ERROR IN 10\n");
  EXPECT_EQ(Output("10 PRINT \"A\"*\"B\"\n"), "?TM ERROR IN 10\n");
  EXPECT_EQ(Output("10 POKE \"A\",1\n"), "?TM ERROR IN 10\n");
  EXPECT_EQ(Output("10 PRINT ASC(\"\")\n"), "?FC ERROR IN 10\n");
  EXPECT_EQ(Output("10 PRINT 1+\n"), "?MO ERROR IN 10\n");
  // A syntax error leaves its line in the editor (Q leaves that).
  EXPECT_TRUE(SyntaxErrorEditsLine("10 X=5 5\n", 10)) << m.Screen();
  EXPECT_EQ(Output("10 OPEN \"F\"\n"), "?L3 ERROR IN 10\n");
  EXPECT_EQ(Output("10 RESUME\n"), "?RW ERROR IN 10\n");
  EXPECT_NE(Run("CLS\nINPUT A\n").find("?ID ERROR\n"), std::string::npos);
  EXPECT_NE(Run("CLS\nCONT\n").find("?CN ERROR\n"), std::string::npos);
}

TEST_F(Basic, ErrorTrapResumesAndReportsErrAndErl) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 A=1/0:PRINT \"NOT\"\n30 PRINT \"ON\":ERROR 7\n40 END\n"
                   "100 PRINT \"T\";ERR;ERL:RESUME NEXT\n"),
            "T 20  20\nNOT\nON\nT 12  30\n");
}

TEST_F(Basic, StopAndBreakCanBeContinued) {
  EXPECT_EQ(Output("10 FOR I=1 TO 2:PRINT I:STOP:NEXT:PRINT \"END\"\n"), " 1\nBREAK IN 10\n");
  EXPECT_NE(Run("CONT\n").find(">CONT\n 2\nBREAK IN 10\nREADY\n>"), std::string::npos) << m.Screen();
  EXPECT_NE(Run("PRINT I\nCONT\n").find(" 2\nREADY\n>CONT\nEND\nREADY\n>"), std::string::npos) << m.Screen();

  Run("NEW\n10 K=K+1:GOTO 10\n");
  m.emu.textInput.StartWithText(std::vector<uint8_t>{'R', 'U', 'N', '\r'});
  m.RunFrames(50);
  m.PressKeys("\\b");
  ASSERT_TRUE(m.RunUntilScreenShows("BREAK IN 10\nREADY\n>"));
  m.emu.textInput.StartWithText(std::vector<uint8_t>{'A', '=', 'K', ':', 'C', 'O', 'N', 'T', '\r'});
  m.RunFrames(100);
  m.PressKeys("\\b");
  m.RunFrames(50);
  const std::string screen = Run("PRINT K>A\n");
  EXPECT_NE(screen.find("\n-1\nREADY"), std::string::npos) << screen;
}

TEST_F(Basic, BreakAtInputAsksAgainAfterCont) {
  Run("NEW\n10 INPUT A:PRINT \"GOT\";A\nCLS\n");
  m.emu.textInput.StartWithText(std::vector<uint8_t>{'R', 'U', 'N', '\r'});
  m.RunFrames(30);
  m.PressKeys("\\b");
  ASSERT_TRUE(m.RunUntilScreenShows("BREAK IN 10\nREADY\n>"));
  EXPECT_NE(Run("CONT\n7\n").find(">CONT\n? 7\nGOT 7\nREADY"), std::string::npos) << m.Screen();
}

// RUN starts at the first line; without a program it only answers READY.
TEST_F(Basic, RunStartsAtTheFirstLineOrAnswersReadyWithoutOne) {
  EXPECT_EQ(Output("5 PRINT \"A\";\n7 PRINT \"B\"\n"), "AB\n");
  EXPECT_EQ(Output(""), "");
  const std::string screen = Run("CLS\nA=5:RUN:PRINT A\n");  // the rest of the line is not run
  EXPECT_NE(screen.find(">A=5:RUN:PRINT A\nREADY\n>"), std::string::npos) << screen;
}

TEST_F(Basic, TraceShowsEachLine) {
  EXPECT_EQ(Output("10 TRON:PRINT 1\n20 TROFF:PRINT 2\n"), " 1\n<20> 2\n");
}

// Endless GOSUB stops with ?OM while 64 bytes still lie between the
// arrays' end and the stack; an array takes its room from the stack's.
TEST_F(Basic, GosubDepthEndsAtTheArraysWithRoomToSpare) {
  const auto depth = [this] {
    const std::string screen = Run("CLS\nPRINT N\n");
    return std::stoi(screen.substr(screen.find("PRINT N\n") + 8));
  };
  EXPECT_EQ(Output("5 DIM A%(100)\n10 N=N+1:GOSUB 10\n"), "?OM ERROR IN 10\n");
  const int levels = depth();
  EXPECT_EQ(Output("5 DIM A%(699)\n10 N=N+1:GOSUB 10\n"), "?OM ERROR IN 10\n");
  const int fewer = depth();
  EXPECT_GT(fewer, 100);
  EXPECT_NEAR((levels - fewer) * 6, 2 * 600, 5);  // a GOSUB entry is 6 bytes
}

// Blanks may stand before an operand, a statement and a line number; an
// operand, keyword or digit right at the text takes a shorter path.
TEST_F(Basic, BlanksBeforeOperandsStatementsAndLineNumbers) {
  EXPECT_EQ(Output("10 A =  5:B= -A: PRINT  A; - B;  .5; ( A );A< =5;A> =6\n"
                   "20 :  : IF A THEN  40\n30 PRINT \"X\"\n40 GOSUB  60: PRINT  \"Y\"\n"
                   "50 END\n60 PRINT \"Z\";:RETURN\n"),
            " 5  5  .5  5 -1  0\nZY\n");
}

// An expression nested deeper than the room between the arrays and the
// stack stops with ?OM, as deep GOSUBs do.
TEST_F(Basic, DeepExpressionEndsWithOutOfMemory) {
  const std::string deep = "1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1)))))))))))))))))))";
  EXPECT_EQ(Output("10 PRINT " + deep + "\n"), " 20\n");
  EXPECT_EQ(Output("10 DIM A%((MEM-300)/2)\n20 PRINT " + deep + "\n"), "?OM ERROR IN 20\n");
}

// Unary minus, parentheses, array subscripts and function arguments nest
// without a binary operator between them; each level checks the stack, so
// the arrays below it stay whole.
TEST_F(Basic, NestingOfEveryKindEndsWithOutOfMemory) {
  const auto repeat = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  EXPECT_EQ(Output("10 N=INT((FRE(0)-400)/4):DIM A(N),B(1):FOR I=N-100 TO N:A(I)=7:NEXT:ON ERROR GOTO 100\n"
                   "30 Y=" +
                   repeat("-", 200) +
                   "X\n"
                   "40 Y=" +
                   repeat("(", 110) + "X" + repeat(")", 110) +
                   "\n"
                   "50 Y=" +
                   repeat("B(", 100) + "1" + repeat(")", 100) +
                   "\n"
                   "60 Y=" +
                   repeat("ABS(", 40) + "X" + repeat(")", 40) +
                   "\n"
                   "70 S=0:FOR I=N-100 TO N:S=S+A(I):NEXT:PRINT S:END\n"
                   "100 PRINT ERR/2+1;ERL:RESUME NEXT\n"),
            " 7  30\n 7  40\n 7  50\n 7  60\n 707\n");
}

// Each subscript of an element waits on the stack until the last is read,
// so an element of many dimensions needs more room than the one check at
// its '(' makes sure of: with a few bytes to spare, the last array (Z)
// must stay whole, or the reference ends with ?OM.
TEST_F(Basic, ManySubscriptsNearFullMemoryKeepTheArrays) {
  std::string zeros = "0";
  for (int i = 1; i < 40; ++i) zeros += ",0";
  for (int spare = 49; spare <= 69; spare += 4) {
    ASSERT_EQ(
        Output("10 DIM B(" + zeros + ")\n20 M=0:X=0:M=INT(MEM/4)-" + std::to_string(spare) +
               "/4-10:DIM A(M):DIM Z(3):Z(3)=7:ON ERROR GOTO 40\n30 X=B(" + zeros + ")\n40 PRINT Z(3):END\n"),
        " 7\n")
        << spare;
  }
}

// A direct statement is tokenised into the room below the stack: nesting
// as deep as a program line allows must not run into its own text (it
// gave ?SN, the stack having overwritten the rest of the statement).
TEST_F(Basic, DirectStatementsNestAsDeepAsProgramLines) {
  Run("NEW\n10 IF D<90 THEN D=D+1:GOSUB 10\n20 RETURN\nCLS\n");
  const std::string back = Run("D=0:GOSUB 10:PRINT \"BACK\";D\n");
  EXPECT_NE(back.find(";D\nBACK 90\nREADY\n>"), std::string::npos) << back;
  Run("CLS\n");
  const std::string deep = std::string(64, '(') + "1" + std::string(64, ')');
  const std::string screen = Run("PRINT " + deep + "\n");
  EXPECT_NE(screen.find(")\n 1\nREADY\n>"), std::string::npos) << screen;
}

// CLEAR n in a direct statement moves the stack and string space; the rest
// of the statement, tokenised below the old stack, must still run as typed
// (string space grown by 450 bytes put the new stack onto it, and the
// literal printed with the stack's bytes in its tail).
TEST_F(Basic, ClearInADirectStatementKeepsTheRestOfIt) {
  Run("CLEAR 50\nCLS\n");
  const std::string screen = Run("CLEAR 500:PRINT \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\n");
  EXPECT_NE(screen.find("\"\nABCDEFGHIJKLMNOPQRSTUVWXYZ\nREADY\n>"), std::string::npos) << screen;
  Run("CLEAR 50\nCLS\n");
  const std::string strings =
      Run("CLEAR 1000:A$=STRING$(255,\"X\"):B$=STRING$(255,\"Y\"):PRINT \"OK\";LEN(A$+\"\")\n");
  EXPECT_NE(strings.find("\nOK 255\nREADY\n>"), std::string::npos) << strings;
}

// Arrays may reach to within a few dozen bytes of the stack; a direct
// statement typed then must not be tokenised over their elements (a PRINT
// typed changed several of the 151 sevens).
TEST_F(Basic, DirectStatementsLeaveArraysNearTheStackWhole) {
  EXPECT_EQ(Output("10 N=INT(MEM/4)-40:DIM A(N):FOR I=N-150 TO N:A(I)=7:NEXT\n"
                   "20 S=0:FOR I=N-150 TO N:S=S+A(I):NEXT:PRINT S:END\n"),
            " 1057\n");
  Run("CLS\n");
  const std::string screen = Run("PRINT \"ANY DIRECT STATEMENT\"\nGOTO 20\n");
  EXPECT_NE(screen.find(">GOTO 20\n 1057\nREADY\n>"), std::string::npos) << screen;
}

TEST_F(Basic, ArraysOfAnySizeUpToTheMemoryLimit) {
  EXPECT_EQ(Output("10 DIM A(2,3),B$(2):A(2,3)=5:A(1,2)=7:B$(2)=\"Z\":C(10)=1\n"
                   "20 PRINT A(2,3);A(1,2);A(0,0);B$(2);C(10)\n30 DIM D(20000)\n"),
            " 5  7  0 Z 1\n?OM ERROR IN 30\n");
  // The layout: type, name, size, count, dimensions, elements (first
  // subscript fastest), between the pointers at 40FB and 40FD.
  Run("NEW\nDIM Q%(2,1):Q%(1,1)=513\n");
  const uint16_t array = m.Word(0x40FB);
  EXPECT_EQ(m.Byte(array), 2);
  EXPECT_EQ(m.Byte(array + 2), 'Q');
  EXPECT_EQ(m.Byte(array + 5), 2);
  EXPECT_EQ(m.Word(array + 6), 3);
  EXPECT_EQ(m.Word(array + 8), 2);
  EXPECT_EQ(m.Word(array + 10 + 2 * (1 + 3 * 1)), 513);
  EXPECT_EQ(m.Word(0x40FD), array + 10 + 2 * 6);
}

TEST_F(Basic, VariablesLieWhereVarptrSaysInTheirFormats) {
  Run("NEW\nAB=-129:I%=-2:S$=\"HEY\":V=VARPTR(AB):PRINT V-PEEK(16633)-256*PEEK(16634)\n");
  const uint16_t start = m.Word(0x40F9);
  EXPECT_EQ(m.Byte(start), 4);
  EXPECT_EQ(m.Byte(start + 1), 'B');
  EXPECT_EQ(m.Byte(start + 2), 'A');
  EXPECT_EQ(m.Byte(start + 3), 0x00);  // -129: 00 00 81 88
  EXPECT_EQ(m.Byte(start + 5), 0x81);
  EXPECT_EQ(m.Byte(start + 6), 0x88);
  EXPECT_EQ(m.Byte(start + 7), 2);
  EXPECT_EQ(m.Word(start + 10), 0xFFFE);
  EXPECT_EQ(m.Byte(start + 12), 3);
  EXPECT_EQ(m.Byte(start + 15), 3);  // length, then the address of the text
  EXPECT_NE(m.Screen().find("\n 3\nREADY"), std::string::npos) << m.Screen();
}

// B$ shares the start of A$ (strings never change), so only Z$ and A$
// take room: 200 - 80 - 34.
TEST_F(Basic, StringSpaceIsCollectedWhenItFills) {
  EXPECT_EQ(Output("10 CLEAR 200:DIM Z$(3):FOR I=0 TO 3:Z$(I)=STRING$(20,65+I):NEXT\n"
                   "20 FOR I=1 TO 300:A$=STRING$(30,\"X\")+STR$(I):B$=LEFT$(A$,5):NEXT\n"
                   "30 PRINT Z$(0);Z$(3):PRINT A$;B$;FRE(A$)\n"
                   "40 X$=STRING$(255,\"Y\")\n"),
            "AAAAAAAAAAAAAAAAAAAADDDDDDDDDDDDDDDDDDDD\nXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX 300XXXXX 86\n"
            "?OS ERROR IN 40\n");
}

// LEFT$, RIGHT$ and MID$ share the text of their argument, and a part may
// outlive it, so texts in string space overlap in any way; a collection
// must keep every string whole (it moved a string down over a part of it
// moved just before, round after round, into the stack).
TEST_F(Basic, CollectionKeepsTextsThatOverlap) {
  EXPECT_EQ(Output("10 B$=\"ABCDEFGHIJ\"+\"\":C$=RIGHT$(B$,5):D$=MID$(B$,2,3)\n"
                   "20 PRINT FRE(\"\"):PRINT B$;\" \";C$;\" \";D$\n"),
            " 40\nABCDEFGHIJ FGHIJ BCD\n");
  // Two parts that overlap, and a part of one, outlive their string; a byte
  // of garbage above them makes them move by less than their length.
  EXPECT_EQ(Output("10 G$=\"*\"+\"\":A$=\"ABCDEFGHIJ\"+\"\":X$=LEFT$(A$,5):Y$=RIGHT$(A$,7):Z$=MID$(Y$,2,3)\n"
                   "20 A$=\"\":G$=\"\":PRINT FRE(\"\"):PRINT X$;\" \";Y$;\" \";Z$\n"),
            " 40\nABCDE DEFGHIJ EFG\n");
  // Collections when a concatenation runs out of room (a false ?OS).
  EXPECT_EQ(Output("10 CLEAR 120:B$=\"ABCDEFGHIJKLMNOPQRST\"+\"\"\n"
                   "20 FOR I=1 TO 8:C$=LEFT$(B$,5)+RIGHT$(B$,10):NEXT:PRINT C$;FRE(\"\")\n"),
            "ABCDEKLMNOPQRST 85\n");
  // Random parts of parts of random runs of the alphabet, collected after
  // every step; each string is checked against its run (F first letter, L
  // length).
  EXPECT_EQ(
      Output("10 CLEAR 250:DIM A$(7),F(7),L(7):Z$=\"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ\"\n"
             "20 FOR N=1 TO 400:K=RND(8)-1:J=RND(8)-1:Q=RND(12):ON RND(4) GOSUB 100,110,120,130\n"
             "30 X=FRE(\"\"):FOR I=0 TO 7:IF A$(I)<>MID$(Z$,F(I)+1,L(I)) THEN PRINT \"BAD\";N;I:END\n"
             "40 NEXT I,N:PRINT \"OK\":END\n"
             "100 F(K)=RND(26)-1:L(K)=RND(26):A$(K)=MID$(Z$,F(K)+1,L(K))+\"\":RETURN\n"
             "110 P=RND(6):A$(K)=MID$(A$(J),P,Q):F=F(J)+P-1:L=L(J)-P+1:IF L>Q THEN L=Q\n"
             "111 IF L<1 THEN L=0:F=0\n"
             "112 F(K)=F:L(K)=L:RETURN\n"
             "120 A$(K)=LEFT$(A$(J),Q):F(K)=F(J):IF L(J)>Q THEN L(K)=Q ELSE L(K)=L(J)\n"
             "121 RETURN\n"
             "130 A$(K)=RIGHT$(A$(J),Q):L=L(J):IF L>Q THEN L=Q\n"
             "131 F(K)=F(J)+L(J)-L:L(K)=L:RETURN\n"),
      "OK\n");
}

// Every literal and string result takes one of four temporary descriptors;
// one still waiting as an operand or an argument must not be taken for a
// later result (a ring of four was reused: "CDBCD", "DBCD", "BCBC", "ABAB",
// "BCDEBCDEY", "AACDAC"). A used string frees its descriptor at once, so
// only five strings waiting at once are too many (?ST), and a statement
// may use any number of strings one after another.
TEST_F(Basic, WaitingStringOperandsKeepTheirValues) {
  EXPECT_EQ(Output("10 PRINT \"A\"+(\"B\"+(\"C\"+\"D\"))\n20 PRINT \"X\"+(\"B\"+\"C\"+\"D\")\n"
                   "30 PRINT \"A\"+MID$(\"B\"+\"C\",1);LEFT$(\"A\"+LEFT$(\"A\"+\"B\",9),9)\n"
                   "40 PRINT \"X\"+MID$(\"ABC\"+\"DEF\",2,4)+\"Y\"\n"
                   "50 A$=\"A\":PRINT A$+LEFT$(A$+\"B\"+LEFT$(A$+\"C\"+\"D\",3),5)\n"
                   "60 PRINT MID$(\"AB\"+\"CD\",LEN(\"E\"+\"F\"),LEN(\"G\"+\"H\"+\"I\"))\n"
                   "70 IF \"A\"+\"B\"<\"A\"+(\"B\"+\"C\") AND \"B\">\"A\" THEN PRINT \"LESS\"\n"
                   "80 PRINT FRE(\"\")-FRE(\"\")+FRE(\"\")-FRE(\"\");"
                   "\"A\";\"B\";\"C\";\"D\";\"E\";ASC(\"F\");LEN(\"GH\")\n"
                   "90 B$=\"B\"+(\"C\"+(\"D\"+\"E\")):C$=\"C\":D$=C$+C$+C$+C$+C$:PRINT B$;D$\n"
                   "100 PRINT \"A\"+(\"B\"+(\"C\"+(\"D\"+(\"E\"+\"F\"))))\n"),
            "ABCD\nXBCD\nABCAAB\nXBCDEY\nAABACD\nBCD\nLESS\n 0 ABCDE 70  2\nBCDECCCCC\n?ST ERROR IN 100\n");
  // Collections while results wait move their texts with them; INPUT asks
  // again and again within one statement and each answer frees its place.
  EXPECT_EQ(Output("10 CLEAR 200:A$=STRING$(20,\"A\"):B$=STRING$(10,\"B\")\n"
                   "20 FOR I=1 TO 30:C$=(A$+\"X\")+((B$+\"Y\")+(B$+STR$(I))):NEXT:PRINT C$\n"),
            "AAAAAAAAAAAAAAAAAAAAXBBBBBBBBBBYBBBBBBBBBB 30\n");
  Run("NEW\n10 INPUT \"N\";A,B$,C$,D$,E$:PRINT A;B$+C$+D$+E$\nCLS\nRUN\n");
  for (int i = 0; i < 5; ++i) Run("X\n");
  Run("4,P,Q,R,S\n");
  EXPECT_NE(m.Screen().find("?REDO\nN? 4,P,Q,R,S\n 4 PQRS\nREADY"), std::string::npos) << m.Screen();
}

// The string operands of a chain of + are free once added: 13 terms need
// 12 + 13 bytes at most, not the 90 of all the partial sums.
TEST_F(Basic, ChainOfConcatenationsFitsTheDefaultStringSpace) {
  EXPECT_EQ(Output("10 A$=\"A\":PRINT A$+A$+A$+A$+A$+A$+A$+A$+A$+A$+A$+A$+A$\n"), "AAAAAAAAAAAAA\n");
}

// A trapped error resumes inside its loops and subroutines: the trap cuts
// the stack back to where the failing statement found it, so the FOR and
// GOSUB entries stay and what the statement had pushed itself goes (the
// trap used to empty the stack: NEXT met ?NF, RETURN ?RG, and the trap
// caught those too).
TEST_F(Basic, TrappedErrorsKeepLoopsAndSubroutines) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 FOR I=1 TO 3:X=1/0:PRINT I;:NEXT:GOSUB 50:PRINT \"B\":END\n"
                   "50 X=1/0:PRINT \"S\";:RETURN\n100 PRINT \"E\";:RESUME NEXT\n"),
            "E 1 E 2 E 3 ESB\n");
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n"
                   "20 FOR I=1 TO 3:PRINT 10/(I-2);:NEXT:PRINT \"DONE\":GOSUB 50:PRINT \"BACK\":END\n"
                   "50 X=1/0:PRINT \"SUB\";:RETURN\n100 PRINT \"DIV\";:RESUME NEXT\n"),
            "-10 DIV 10 DONE\nDIVSUBBACK\n");
  // Deep in an expression, in a subroutine inside two loops.
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 FOR I=1 TO 2:FOR J=1 TO 2:GOSUB 50:NEXT J,I:PRINT \"OK\":END\n"
                   "50 X=2*(1+ABS(3-SQR(-J)*2)):PRINT I*10+J;:RETURN\n100 PRINT \"E\";:RESUME NEXT\n"),
            "E 11 E 12 E 21 E 22 OK\n");
  // RESUME runs the failing statement again in its loop; RESUME n goes on
  // in the subroutine, whose RETURN still finds its GOSUB.
  EXPECT_EQ(
      Output("10 ON ERROR GOTO 100:D=0\n20 FOR I=1 TO 3:X=6/D:PRINT X;:D=0:NEXT:GOSUB 50:PRINT \"B\":END\n"
             "50 X=1/0\n60 PRINT \"S\";:RETURN\n100 IF ERL=50 THEN RESUME 60\n110 D=I:RESUME\n"),
      " 6  3  2 SB\n");
  // A FOR of a running loop's variable drops that loop before it builds
  // its own entry in the same place: a failure half-way leaves neither.
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 FOR I=1 TO 2:PRINT I;:FOR I=5:NEXT:PRINT \"END\":END\n"
                   "100 PRINT ERR/2+1;:RESUME NEXT\n"),
            " 1  2  1 END\n");
  // An error inside the trap is reported.
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 FOR I=1 TO 2:X=1/0:NEXT\n100 X=1/0\n"), "?/0 ERROR IN 100\n");
}

// NEXT I,J whose loop of I ends and then meets ?NF at J: the trap must not
// cut the stack back to where the NEXT found it, which would bring the
// finished loop's entry back (its bytes written over in between). A later
// NEXT must meet ?NF, not a revived loop with a stray variable.
TEST_F(Basic, TrapAfterNextListDoesNotReviveAFinishedLoop) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 FOR I=1 TO 1:NEXT I,J\n30 PRINT \"A\";I:NEXT\n"
                   "40 PRINT \"B\";I:END\n100 PRINT \"E\";ERR;ERL:RESUME NEXT\n"),
            "E 0  20\nA 2\nE 0  30\nB 2\n");
  // The same after a syntax error behind the NEXT's name: the revived
  // entry lets the second NEXT pass without ?NF.
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 FOR I=1 TO 1:NEXT I)\n30 PRINT \"A\";I:NEXT\n"
                   "40 PRINT \"B\":END\n100 PRINT \"E\";ERR;ERL:RESUME NEXT\n"),
            "E 2  20\nA 2\nE 0  30\nB\n");
}

// RETURN goes on in the rest of the GOSUB's statement, which becomes the
// running one: an error there is line 20's, RESUME NEXT goes on after it
// (not after the RETURN, in line 60), and the popped GOSUB entry stays gone.
TEST_F(Basic, ErrorAfterReturnResumesInTheGosubLine) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 GOSUB 50)\n30 PRINT \"THIRTY\":END\n50 PRINT \"SUB\":RETURN\n"
                   "60 PRINT \"SIXTY\":RETURN\n100 PRINT \"E\";ERR;ERL:RESUME NEXT\n"),
            "SUB\nE 2  20\nTHIRTY\n");
}

// RESUME to a line that is not there, or past 65535, is reported in the
// trap's line (the trap caught RESUME's own ?UL or ?SN again and again).
TEST_F(Basic, ResumeToAMissingLineIsReported) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 X=1/0\n30 PRINT \"NOT\"\n100 PRINT \"E\";:RESUME 500\n"),
            "E\n?UL ERROR IN 100\n");
  EXPECT_TRUE(SyntaxErrorEditsLine("10 ON ERROR GOTO 100\n20 X=1/0\n100 RESUME 65536\n", 100)) << m.Screen();
  EXPECT_TRUE(SyntaxErrorEditsLine("10 ON ERROR GOTO 100\n20 X=1/0\n100 RESUME X\n", 100)) << m.Screen();
  // ?RW, a program running on into its trap routine, is the trap's to take.
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 X=1/0\n100 PRINT \"T\";ERR:RESUME NEXT\n"),
            "T 20\nT 20\nT 36\n");
}

// A trap that runs off the program's end without RESUME is ?NR, reported
// in its last line; an END in the trap is quiet, and a direct statement
// typed after it runs as usual.
TEST_F(Basic, TrapThatRunsOffTheEndIsNoResume) {
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 X=1/0\n30 PRINT \"NOT\"\n100 PRINT \"T\"\n"),
            "T\n?NR ERROR IN 100\n");
  EXPECT_EQ(Output("10 ON ERROR GOTO 100\n20 X=1/0\n30 PRINT \"NOT\"\n100 PRINT ERR/2+1:END\n"), " 11\n");
  EXPECT_NE(Run("PRINT 5\n").find(">PRINT 5\n 5\nREADY\n"), std::string::npos) << m.Screen();
  EXPECT_EQ(Output("10 PRINT 1:END\n"), " 1\n");
}

// NEXT without a name ends at an ELSE as at ':' (IF ... THEN NEXT ELSE).
TEST_F(Basic, NextWithoutANameBeforeElse) {
  EXPECT_EQ(Output("10 FOR I=1 TO 3:PRINT I;:IF I<3 THEN NEXT ELSE PRINT \"E\"\n"), " 1  2  3 E\n");
  EXPECT_EQ(Output("10 FOR J=1 TO 2:FOR I=1 TO 2:PRINT J*10+I;:IF I<2 THEN NEXT ELSE NEXT J\n20 PRINT\n"),
            " 11  12  21  22\n");
}

// CLEAR 0 leaves no string space; with memory up to FFFF its bottom,
// 10000h, wraps to 0 in 40A0h (it was refused with ?OM). Literals of the
// program are still assigned in place and the stack works from the top of
// memory; a collection must not take the text below 0 for string space (it
// moved the program's "X" onto the stack), nor assignment share a direct
// statement's literal in the input buffer: a new string is ?OS.
TEST_F(Basic, ClearZeroLeavesNoStringSpace) {
  EXPECT_EQ(Output("10 CLEAR 0:PRINT FRE(\"\"):A$=\"X\":PRINT A$\n20 B$=A$+A$\n"),
            " 0\nX\n?OS ERROR IN 20\n");
  EXPECT_EQ(Output("10 CLEAR 0:A$=\"X\":B$=A$:GOSUB 40:PRINT A$;B$;PEEK(16544);PEEK(16545);FRE(\"\")\n"
                   "20 C$=A$+\"\":PRINT C$\n30 END\n40 FOR I=1 TO 2:NEXT:C$=\"\"+\"\":RETURN\n"),
            "XX 0  0  0\n?OS ERROR IN 20\n");
  EXPECT_NE(Run("PRINT A$;LEN(B$)\n").find("\nX 1\nREADY\n>"), std::string::npos) << m.Screen();
  EXPECT_NE(Run("A$=\"Y\"\n").find("\n?OS ERROR\nREADY\n>"), std::string::npos) << m.Screen();
  EXPECT_EQ(Output("10 CLEAR 0:A$=STR$(5)\n"), "?OS ERROR IN 10\n");
}

// CLEAR n beyond memory, or leaving the stack less than its 512 bytes above
// the program (N leaves it exactly those), is ?OM and keeps the variables and
// string space; CLEAR 1 leaves one byte.
TEST_F(Basic, ClearNearTheLimitsOfMemory) {
  EXPECT_EQ(Output("10 CLEAR 100:A=5:ON ERROR GOTO 70\n"
                   "20 N=65024-PEEK(16633)-256*PEEK(16634)\n"
                   "30 CLEAR 65535\n"
                   "40 CLEAR N+1\n"
                   "50 CLEAR N:PRINT FRE(\"\")+PEEK(16633)+256*PEEK(16634)\n"
                   "60 CLEAR 1:A$=CHR$(65):PRINT A$;FRE(\"\"):B$=A$+A$\n"
                   "70 PRINT ERR/2+1;A;FRE(\"\"):RESUME NEXT\n"),
            " 7  5  100\n 7  5  100\n 65024\nA 0\n?OS ERROR IN 60\n");
}

// A type suffix follows an exponent as it follows digits: '#' reads 1.1E0
// as a double (not a single's 1.100000023841858 widened), '!' makes a
// single even after a D exponent or eight digits. VAL, READ and INPUT read
// numbers as constants are read; an exponent ends at its digits.
TEST_F(Basic, SuffixAfterAnExponent) {
  EXPECT_EQ(Output("10 PRINT 1E16#;1.5E3#;1E1!;2\n"
                   "20 PRINT 1.1E0#;-1.1E-1#;1D1!/3;123456789E-8!;1.5E+3#/7\n"
                   "30 PRINT VAL(\"1E2#\")/3;VAL(\"1D2!\")/3;VAL(\"1E2E3#\")/3;VAL(\"1E+-3#\")/3\n"
                   "40 READ A#,B:PRINT A#;B/3\n50 DATA 1.1E1#,1D1!\n"),
            " 1D+16  1500  10  2\n"
            " 1.1 -.11  3.33333  1.23457  214.2857142857143\n"
            " 33.33333333333333  33.3333  33.3333  .333333\n"
            " 11  3.33333\n");
  Run("NEW\n10 INPUT A#,B:PRINT A#/3;B/3\nCLS\nRUN\n1E2#,1D2!\n");
  EXPECT_NE(m.Screen().find("? 1E2#,1D2!\n 33.33333333333333  33.3333\nREADY"), std::string::npos)
      << m.Screen();
}

// A '%' suffix makes any constant an integer as CINT does (the largest
// whole number not above it), after a point or an exponent and beyond
// 32767 too, where it is ?OV as CINT is. A sign before a number in text is
// applied after, as a minus before a constant in a program line is.
TEST_F(Basic, PercentSuffixMakesAnInteger) {
  EXPECT_EQ(Output("10 PRINT 1.5%;2.5E-1%;1E2%;1D2%/3;-1.5%;1234.9%/2;32767.9%;-32767.5%\n"
                   "20 PRINT VAL(\"1.5%\")/2;VAL(\"1E2%\")/3;VAL(\"-1.5%\");VAL(\"1.5%2\")\n"
                   "30 READ A,B:PRINT A/2;B/3\n40 DATA 1.5%,1E2%\n"),
            " 1  0  100  33.3333 -1  617  32767 -32767\n"
            " .5  33.3333 -1  1\n"
            " .5  33.3333\n");
  for (const char* program :
       {"PRINT 40000%\n", "PRINT 32768%\n", "PRINT 1E5%\n", "PRINT VAL(\"4E4%\")\n", "PRINT 12345678%\n"}) {
    EXPECT_NE(Run(program).find("?OV ERROR"), std::string::npos) << program;
  }
  EXPECT_NE(Run("NEW\n10 READ A\n20 DATA 40000%\nRUN\n").find("?OV ERROR IN 10"), std::string::npos);
  Run("NEW\n10 INPUT A,B:PRINT A/2;B/3\nCLS\nRUN\n1.5%,1E2%\n");
  EXPECT_NE(m.Screen().find("? 1.5%,1E2%\n .5  33.3333\nREADY"), std::string::npos) << m.Screen();
}

TEST_F(Basic, GraphicsSetResetAndPoint) {
  Run("CLS\nSET(0,0):SET(3,2):SET(127,47):RESET(3,2)\n");
  EXPECT_EQ(m.Byte(0x3C00), 0x81);
  EXPECT_EQ(m.Byte(0x3C01), 0x80);
  EXPECT_EQ(m.Byte(0x3FFF), 0xA0);
  EXPECT_NE(Run("PRINT POINT(0,0);POINT(1,0);POINT(127,47)\n").find("-1  0 -1"), std::string::npos);
  EXPECT_NE(Run("SET(128,0)\n").find("?FC ERROR"), std::string::npos);
  // A cell of C0h and up is no graphics character (SET starts from 80h);
  // BFh is one with all six blocks lit.
  Run("POKE 15370,200:POKE 15371,191:SET(20,0):RESET(22,0)\n");
  EXPECT_EQ(m.Byte(0x3C00 + 10), 0x81);
  EXPECT_EQ(m.Byte(0x3C00 + 11), 0xBE);
}

// Codes C0h-FFh: blanks (C0h + n of them) while 4024h holds 0, else the
// characters themselves.
TEST_F(Basic, SpaceCompressionCodes) {
  Run("CLS\nPRINT @ 0,\"A\";CHR$(195);\"B\";:POKE 16420,1:PRINT CHR$(195);:POKE 16420,0\n");
  EXPECT_EQ(m.Byte(0x3C00 + 4), 'B');
  EXPECT_EQ(m.Byte(0x3C00 + 3), ' ');
  EXPECT_EQ(m.Byte(0x3C00 + 5), 195);
}

// RND's generator: the 24-bit seed at 40C5h becomes seed * 5 + 3F6B5h and
// RND(0) is seed / 2^24 (its top twelve bits are exact in a single);
// RND(n) stays within 1..n.
TEST_F(Basic, RndFollowsItsGeneratorFromAPokedSeed) {
  uint32_t seed = 0x123456;
  std::string expected;
  for (int i = 0; i < 4; ++i) {
    seed = (seed * 5 + 0x3F6B5) & 0xFFFFFF;
    expected += " " + std::to_string(seed >> 12) + " ";
  }
  EXPECT_EQ(Output("10 POKE 16581,86:POKE 16582,52:POKE 16583,18\n"
                   "20 FOR I=1 TO 4:PRINT INT(RND(0)*4096);:NEXT:PRINT\n"
                   "30 FOR I=1 TO 300:R=RND(6):IF R<1 OR R>6 OR R<>INT(R) THEN PRINT R\n40 NEXT\n"),
            expected.substr(0, expected.size() - 1) + "\n");  // the screen drops the last blank
}

TEST_F(Basic, PeekPokeAndUsrIntoMachineCode) {
  // 7000: CALL 0A7F (HL = the argument), ADD HL,HL, JP 0A9A.
  Run("NEW\n10 FOR I=0 TO 6:READ B:POKE 28672+I,B:NEXT:DATA 205,127,10,41,195,154,10\nRUN\n");
  const std::string screen = Run("CLS\nPOKE 16526,0:POKE 16527,112:PRINT USR(21);PEEK(28675);USR(-4)\n");
  EXPECT_NE(screen.find(" 42  41 -8\nREADY"), std::string::npos) << screen;
  // A routine that only returns gives the argument back.
  Run("POKE 28672,201\n");
  EXPECT_NE(Run("CLS\nPRINT USR(5)\n").find(" 5\nREADY"), std::string::npos);
}

TEST_F(Basic, BasFileLoadsAndRuns) {
  // 10 PRINT "LOADED";2*3 (the loader rebuilds the link)
  std::vector<uint8_t> file{0xFF, 0x01, 0x01, 10,  0,   0xB2, '"', 'L', 'O', 'A', 'D',
                            'E',  'D',  '"',  ';', '2', 0xCF, '3', 0,   0,   0};
  ASSERT_EQ(LoadProgramFile(WriteTestFile("run.bas", file), false, m.emu.machine.memory, m.emu.cpu),
            kBasicProgram);
  ASSERT_TRUE(m.RunUntilScreenShows("READY\n>"));
  EXPECT_NE(Run("CLS\nRUN\n").find("LOADED 6\nREADY"), std::string::npos) << m.Screen();
}

TEST_F(Basic, TapeRecordedByCsaveLoadsAndRuns) {
  Run("10 FOR I=1 TO 2:PRINT \"T\";I;:NEXT\n");
  const std::string path = TestFilePath("basic_run.cas");
  m.host.dialogAnswers.push_back(FileChoice{path});
  ASSERT_TRUE(m.Type("CSAVE \"R\"\r", 6000));
  Run("NEW\n");
  ASSERT_TRUE(m.emu.cassette.OpenMediaImage(path));
  m.emu.cassette.Rewind(m.emu.cassettePanel);
  ASSERT_TRUE(m.Type("CLOAD\r", 6000));
  EXPECT_NE(Run("CLS\nRUN\n").find("T 1 T 2\nREADY"), std::string::npos) << m.Screen();
}

TEST_F(Basic, RunStartsAtALineAndClearsTheVariables) {
  EXPECT_EQ(Output("10 A=A+1:PRINT A\n20 PRINT \"TWENTY\";A\n"), " 1\nTWENTY 1\n");
  EXPECT_NE(Run("CLS\nRUN 20\n").find("TWENTY 0\nREADY"), std::string::npos) << m.Screen();
  EXPECT_NE(Run("CLS\nRUN 15\n").find("?UL ERROR"), std::string::npos) << m.Screen();
}

TEST_F(Basic, RunEntryIsTheInterpretersRunStatement) {
  EXPECT_EQ(m.Byte(0x1EA3), 0xC3);
  EXPECT_EQ(m.Word(0x1EA4), rom12k::RunStatement);
}

}  // namespace
}  // namespace quillor::test

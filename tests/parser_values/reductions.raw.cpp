YY_INITIAL_VALUE (static YYSTYPE yyval_default;)
YYSTYPE yylval YY_INITIAL_VALUE (= yyval_default);

yyreduce:
  yylen = yyr2[yyn];

  yyval = yyvsp[1-yylen];

  switch (yyn)
    {
  case 2: /* statement: NUMVAR '=' num_expr  */
#line 10 "grammar.y"
      { store(name_of(yyvsp[-2]), yyvsp[-2].ref.index, yyvsp[0].number); }
    break;

  case 3: /* end: '\n'  */
#line 11 "grammar.y"
      { push_back('\n'); }
    break;

  case 4: /* item: TEXT  */
#line 12 "grammar.y"
      { cut_in_place(yyvsp[0].text); }
    break;

  case 5: /* item: NUMBER ',' NUMBER  */
#line 13 "grammar.y"
      { yyvsp[-2].number = yyvsp[0].number; }
    break;

  case 6: /* item: value  */
#line 14 "grammar.y"
      { rewrite(yyvsp[0]); }
    break;

  case 7: /* item: NUMBER  */
#line 15 "grammar.y"
      { read_into(&yyvsp[0].number); }
    break;

  case 8: /* item: NUMBER NUMBER  */
#line 16 "grammar.y"
      { yyval.point[0] = yyvsp[-1].number; }
    break;

  case 9: /* item: NUMBER  */
#line 17 "grammar.y"
      { ++yyvsp[0].integer; }
    break;

  case 10: /* item: %empty  */
#line 18 "grammar.y"
      { begin(); }
    break;

      default: break;
    }
  YYPOPSTACK (yylen);
  *++yyvsp = yyval;

  /* Now 'shift' the result of the reduction.  */

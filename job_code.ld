/* The code that only the command line's jobs run - the exact planner, the product list, the
   levels and the reports - in a segment of its own after the rest of the program's code. The
   window's start-up runs none of it, so none of its pages is mapped in: the kernel maps the
   file's pages around each page a program touches, but only within the same segment. Added to the
   linker's default script; input sections are taken by the first statement that names them, so
   these go nowhere else.
   Only a file's own functions are listed: inline and template functions that the window shares
   stay with the rest of the code. */
SECTIONS
{
  /* A gap of a page between the two segments keeps them from being mapped as one. */
  . = ALIGN(CONSTANT(MAXPAGESIZE)) + CONSTANT(MAXPAGESIZE);
  .text.jobs :
  {
    *:exact_numbers.cpp.o(.text .text.unlikely)
    *:fraction.cpp.o(.text .text.unlikely)
    *:frequency_plan.cpp.o(.text .text.unlikely)
    *:plan_forms.cpp.o(.text .text.unlikely)
    *:level_margin.cpp.o(.text .text.unlikely)
    *:plan_margin.cpp.o(.text .text.unlikely)
    *:proposed_value.cpp.o(.text .text.unlikely)
    *:product_list.cpp.o(.text .text.unlikely)
    *:spur_chart.cpp.o(.text .text.unlikely)
    *:spur_table.cpp.o(.text .text.unlikely)
    *:two_tone_levels.cpp.o(.text .text.unlikely)
    *:plan_report.cpp.o(.text .text.unlikely)
    *:products_report.cpp.o(.text .text.unlikely)
    *:report_format.cpp.o(.text .text.unlikely)
    *:table_report.cpp.o(.text .text.unlikely)
    *:run_command_line.cpp.o(.text .text.unlikely)
    *:spur_table_file.cpp.o(.text .text.unlikely)
  }
}
INSERT AFTER .text;

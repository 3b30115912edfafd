/*
 * Picks how a form prints: its type gives a class, the class and the settings give a variant, and
 * the variant gives the prefix of the layout file's name.
 */
#include "print/form_class.h"

#include "forms/form_lines.h"
#include "forms/screen_definition.h"
#include "print/print_store.h"

namespace nytax {

char formClassOf(int formType) {
  if (formType == FORM_RESIDENT || formType == FORM_NONRESIDENT) return FORM_CLASS_MAIN;
  if (formType == FORM_STATEMENT || formType == lines::estimated_payments::TYPE)
    return FORM_CLASS_FIXED;
  return FORM_CLASS_SUPPORT;
}

int setFormClass(PrintStore& print, int formType) {
  print.run.formClass = formClassOf(formType);
  return 1;
}

// Supporting forms have no dot-matrix direct layouts: their variant 3 is the LaserJet one.
char layoutVariantOf(const Options& options, char formClass) {
  if (formClass == FORM_CLASS_MAIN) return options.printFlags[MAIN_FORM_LAYOUT];
  // The settings have no say for this class: it prints in variant '1', which takes no file name
  // prefix.
  if (formClass == FORM_CLASS_FIXED) return '1';
  const char variant = options.printFlags[SUPPORT_FORM_LAYOUT];
  return variant == '3' ? '4' : variant;
}

std::string_view layoutPrefixOf(char variant) {
  if (variant == '3') return "DOT";
  if (variant == '4') return "HP";
  return "";
}

std::string layoutFileName(const PrintStore& print, int formType, char variant) {
  const char* fileName = print.formTypes[formType].fileName;
  // A null catalogue name goes to buildPath as empty text.
  return buildPath(layoutPrefixOf(variant), fileName ? fileName : "", ".P89");
}

}  // namespace nytax

#pragma once
// Moving between the fields and pages of form type t, on its current tables. Fields marked
// FIELD_SKIP are never stopped on; Tab, Enter and the arrows cycle within the page.
namespace nytax {
struct Program;

int firstEnterableField(const Program& program, int formType, int page);
int lastEnterableField(const Program& program, int formType, int page);
int nextField(const Program& program, int formType, int page, int field);
int previousField(const Program& program, int formType, int page, int field);
int downField(const Program& program, int formType, int page, int field);
// The first enterable field of the page after / before `page`, wrapping round 1..lastPage.
int nextPage(const Program& program, int formType, int page);
int previousPage(const Program& program, int formType, int page);
int pageOfField(const Program& program, int formType, int field);
bool fieldIsOnPage(const Program& program, int formType, int page, int field);

}  // namespace nytax

#pragma once
// The pages of the main screen file (form type 0): the main menu and every dialog. Each
// page number is defined here once, beside the main screen's definition.
namespace nytax {

constexpr int HELP_PAGE = 0;
// The frame around the main menu and every form: title line, status row and key bar.
constexpr int MAIN_FRAME_PAGE = 1;
constexpr int MAIN_MENU_PAGE = 2;
// Titles drawn above the return list for each of its uses.
constexpr int PRINT_TITLE_PAGE = 3;
constexpr int PRINT_OPTIONS_PAGE = 4;
// The footer under the list of copies attached to one line.
constexpr int LIST_FOOTER_PAGE = 5;
constexpr int FORMS_STATUS_PAGE = 6;
constexpr int LOAD_TITLE_PAGE = 7;
constexpr int SAVE_PAGE = 8;
constexpr int SETUP_FIRST_PAGE = 10;
constexpr int SETUP_SECOND_PAGE = 11;
// The list of form copies: the forms status list and the copies attached to one line.
constexpr int FORM_LIST_PAGE = 12;
// The list of saved returns, backups or federal returns.
constexpr int RETURN_LIST_PAGE = 13;
constexpr int CALCULATOR_PAGE = 15;
constexpr int QUESTION_PAGE = 16;
constexpr int PRINT_SELECTION_PAGE = 17;
constexpr int REPLACE_PAGE = 18;
constexpr int DELETE_TITLE_PAGE = 19;
constexpr int RESTORE_TITLE_PAGE = 20;
constexpr int PRIME_TITLE_PAGE = 21;

}  // namespace nytax

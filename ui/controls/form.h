#pragma once

#include "ui/tree/component.h"

namespace quarn {

class FormFieldState;

/// Validates the fields of a `Form`. Keep one in the state that builds the form.
class FormController {
public:
    FormController() = default;
    ~FormController();
    Q_DISABLE_COPY_MOVE(FormController)

    /// Shows the error of each field that has one and brings the first into view. From then on the
    /// errors follow the input. Returns whether all fields are valid.
    bool validate();
    /// The same answer, without showing anything.
    bool isValid() const;
    /// Hides the errors until the next `validate`.
    void reset();

private:
    friend class FormFieldState;

    std::vector<FormFieldState*> m_fields;
};

/// Connects the fields below it with the controller.
///
///     Form{&m_form, Column{TextField{.controller = &m_name, .validator = requireName}, …}}
///     if (m_form.validate()) save();
struct Form {
    FormController* controller = nullptr;
    Element child;

    Element build(Context&) const { return Provide<FormController>{controller, child}; }
};

/// Makes anything a field of the surrounding form; `TextField` and `Dropdown` already are one.
struct FormField {
    /// Gives the error text, or an empty one. It runs on each build once the field is checked.
    std::function<QString()> validator;
    /// Checks the field without waiting for `validate`.
    bool autovalidate = false;
    std::function<Element(const QString& error)> builder;

    StatePtr createState() const;
};

} // namespace quarn

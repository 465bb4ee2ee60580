/*
 * Ties form fields to a controller through plain pointers that own nothing. A field enters itself
 * in the controller's list when it starts and leaves it when disposed of; a controller that goes
 * first detaches its fields. Validating marks the fields as checked, and from then on their builds
 * run the validator and pass on the error.
 */
#include "ui/controls/form.h"

#include <algorithm>

namespace quarn {

class FormFieldState : public State<FormField> {
public:
    QString error() const { return props().validator ? props().validator() : QString(); }
    void setChecked(bool checked) { setState(m_checked, checked); }
    void leaveForm() { m_form = nullptr; }

    void reveal() {
        bool focused = false;
        node().visitReachable([&focused](Node& below) {
            if (!focused && below.isFocusable()) {
                below.requestFocus();
                focused = true;
            }
            return !focused;
        });
        // The error that has just appeared may change the height, so scrolling waits for the new
        // layout.
        afterLayout([this] { ensureVisible(); });
    }

private:
    void init() override {
        m_form = maybeOf<FormController>();
        if (m_form)
            m_form->m_fields.push_back(this);
    }

    void dispose() override {
        if (m_form)
            std::erase(m_form->m_fields, this);
    }

    Element build() override {
        return props().builder(m_checked || props().autovalidate ? error() : QString());
    }

    FormController* m_form = nullptr;
    bool m_checked = false;
};

StatePtr FormField::createState() const {
    return std::make_unique<FormFieldState>();
}

FormController::~FormController() {
    // A field that outlives the controller would otherwise erase itself from a destroyed list.
    for (FormFieldState* field : m_fields)
        field->leaveForm();
}

bool FormController::validate() {
    FormFieldState* topmostInvalid = nullptr;
    for (FormFieldState* field : m_fields) {
        field->setChecked(true);
        if (field->error().isEmpty())
            continue;
        // The list follows the order of registration, not the position on screen, so the tops are
        // compared: of invalid fields at 300 and 120, the one at 120 is revealed.
        if (!topmostInvalid || field->rectInWindow().top() < topmostInvalid->rectInWindow().top())
            topmostInvalid = field;
    }
    if (topmostInvalid)
        topmostInvalid->reveal();
    return !topmostInvalid;
}

bool FormController::isValid() const {
    // True as well for a form without fields.
    return std::ranges::all_of(m_fields,
                               [](const auto* field) { return field->error().isEmpty(); });
}

void FormController::reset() {
    for (FormFieldState* field : m_fields)
        field->setChecked(false);
}

} // namespace quarn

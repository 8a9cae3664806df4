/*
 * Replaces the "{{...}}" parts of an SVG template. ExpandTemplate copies the text between them
 * unchanged, inserts a lone variable as it is, and hands anything else to an Evaluator made for
 * that one expression. The evaluator computes while it parses: Sum calls Product, Product calls
 * Unary, and Unary calls Sum again for parentheses and function arguments, which gives the usual
 * precedence. Errors are kept in a member and looked at once, at the end.
 */
#include "resources/render/Template.h"

#include <cmath>

namespace {

// Recursive-descent evaluator over one expression.
class Evaluator {
public:
    Evaluator(const QString &text, const QMap<QString, QString> &vars) : m_text(text), m_vars(vars) {}

    // Works once per object, since the position is not reset. Text left over after a complete
    // expression is an error: "2 3" reports unexpected '3'.
    bool Evaluate(double &value, QString &error)
    {
        value = Sum();
        Skip();
        if (m_error.isEmpty() && m_pos != m_text.size())
            m_error = QStringLiteral("unexpected '%1'").arg(m_text.mid(m_pos));
        error = m_error;
        return m_error.isEmpty();
    }

private:
    void Skip()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    // Skips blanks first and moves past c only when it matches, so callers can try one operator
    // after another.
    bool Eat(QChar c)
    {
        Skip();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Looping instead of recursing makes operators group from the left: 7 - 2 - 1 is 4.
    double Sum()
    {
        double v = Product();
        for (;;) {
            if (Eat(QLatin1Char('+')))
                v += Product();
            else if (Eat(QLatin1Char('-')))
                v -= Product();
            else
                return v;
        }
    }
    double Product()
    {
        double v = Unary();
        for (;;) {
            if (Eat(QLatin1Char('*'))) {
                v *= Unary();
            } else if (Eat(QLatin1Char('/'))) {
                const double d = Unary();
                if (d == 0.0) {
                    Error(QStringLiteral("division by zero"));
                    // Leaves the rest of the text unread; Evaluate reports leftover text only when
                    // no error came first.
                    return 0.0;
                }
                v /= d;
            } else {
                return v;
            }
        }
    }
    // Reads a sign, a parenthesis, a number, a function call or a variable. The sign applies to
    // another Unary, so "--2" is 2 and "-2*3" negates before multiplying.
    double Unary()
    {
        if (Eat(QLatin1Char('-')))
            return -Unary();
        if (Eat(QLatin1Char('('))) {
            const double v = Sum();
            if (!Eat(QLatin1Char(')')))
                Error(QStringLiteral("missing ')'"));
            return v;
        }
        Skip();
        const int start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == QLatin1Char('.'))) {
            while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == QLatin1Char('.')))
                ++m_pos;
            bool ok = false;
            const double v = m_text.mid(start, m_pos - start).toDouble(&ok);
            if (!ok)
                Error(QStringLiteral("bad number"));
            return v;
        }
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == QLatin1Char('_')))
            ++m_pos;
        const QString name = m_text.mid(start, m_pos - start);
        if (name.isEmpty()) {
            Error(QStringLiteral("expected a value"));
            return 0.0;
        }
        // A parenthesis after the name makes it a function, even if a variable has the same name.
        if (Eat(QLatin1Char('('))) {
            const double arg = Sum();
            if (!Eat(QLatin1Char(')')))
                Error(QStringLiteral("missing ')'"));
            // 2.5 becomes 3 and -2.5 becomes -2.
            if (name == QLatin1String("round"))
                return std::floor(arg + 0.5); // halves go up, so pixel edges stay put
            if (name == QLatin1String("floor"))
                return std::floor(arg);
            Error(QStringLiteral("unknown function '%1'").arg(name));
            return 0.0;
        }
        if (!m_vars.contains(name)) {
            Error(QStringLiteral("unknown variable '%1'").arg(name));
            return 0.0;
        }
        bool ok = false;
        const double v = m_vars.value(name).toDouble(&ok);
        if (!ok)
            Error(QStringLiteral("variable '%1' is not a number").arg(name));
        return v;
    }
    // Keeps the first error only; parsing goes on after it, and later errors may just follow from
    // it.
    void Error(const QString &e)
    {
        if (m_error.isEmpty())
            m_error = e;
    }

    QString m_text;
    // A reference, so the map has to outlive the evaluator.
    const QMap<QString, QString> &m_vars;
    int m_pos = 0;
    QString m_error;
};

} // namespace

// On failure out holds the text expanded so far, and callers should not use it.
bool ExpandTemplate(const QByteArray &text, const QMap<QString, QString> &vars, QByteArray &out,
                    QString &error)
{
    out.clear();
    int pos = 0;
    for (;;) {
        const int open = text.indexOf("{{", pos);
        if (open < 0) {
            out += text.mid(pos);
            return true;
        }
        const int close = text.indexOf("}}", open + 2);
        if (close < 0) {
            error = QStringLiteral("unclosed '{{'");
            return false;
        }
        out += text.mid(pos, open - pos);
        const QString expr = QString::fromUtf8(text.mid(open + 2, close - open - 2)).trimmed();
        // Tried before the evaluator so that a value need not be a number, such as a colour or a
        // word.
        if (vars.contains(expr)) {
            out += vars.value(expr).toUtf8();
        } else {
            double value = 0.0;
            // With W = 25, "{{W/2}}" writes 12.5.
            Evaluator eval(expr, vars);
            if (!eval.Evaluate(value, error)) {
                // Both texts go in with one arg() call, so a "%1" or "%2" inside the expression is
                // not taken for a placeholder.
                error = QStringLiteral("{{%1}}: %2").arg(expr, error);
                return false;
            }
            out += QByteArray::number(value, 'g', 10);
        }
        // Continues behind the closing braces in the source, so braces within an inserted value
        // are not expanded again.
        pos = close + 2;
    }
}

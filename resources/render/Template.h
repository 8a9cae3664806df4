#pragma once
// Expansion of SVG templates: every "{{expression}}" is replaced by its value.
// An expression is a variable (its text as given) or arithmetic over numbers and numeric
// variables with + - * /, parentheses, round() and floor().
#include <QByteArray>
#include <QMap>
#include <QString>

bool ExpandTemplate(const QByteArray &text, const QMap<QString, QString> &vars, QByteArray &out,
                    QString &error);

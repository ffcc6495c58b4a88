// Finds an XML attribute by its local name, whatever its namespace prefix.
#pragma once

#include <QStringView>
#include <QXmlStreamAttributes>

namespace banktable {

// An attribute by its local name, whatever prefix the writing program chose
// for its namespace; a null view when there is none.
inline QStringView xmlAttribute(const QXmlStreamAttributes& attributes, QStringView localName)
{
    for (const auto& attribute : attributes) {
        if (attribute.name() == localName)
            return attribute.value();
    }
    return {};
}

} // namespace banktable

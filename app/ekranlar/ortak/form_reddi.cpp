/*
 * Spreads a refused save's errors over the form's fields and puts what is left on its outcome
 * line.
 */
#include "app/ekranlar/ortak/form_reddi.h"

#include "app/kit/dpx_form_durumu.h"

#include <QStringList>

namespace tarvix {

bool formRetGoster(DpxFormDurumu &durum, const QList<std::pair<QString, QString>> &hatalar,
                   const QString &metin) {
    const QList<std::pair<QString, QString>> kalan = durum.alanHatalariAyarla(hatalar);
    const bool alanda = durum.alanHatalari().size() > 0;
    QStringList satirlar;
    for (const auto &h : kalan)
        satirlar << h.second;
    if (!alanda && !metin.trimmed().isEmpty())
        satirlar.prepend(metin.trimmed());
    // If no field takes the errors "A" and "A" and metin is "B", the line reads "B", then "A".
    // With nothing left the outcome is reset to none.
    satirlar.removeDuplicates();
    durum.sonucAyarla(satirlar.isEmpty() ? std::nullopt : std::optional(satirlar.join(u'\n')));
    return alanda;
}

} // namespace tarvix

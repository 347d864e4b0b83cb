/*
 * Turns an order's JSON fields into display text. The single-field read feeds the joined one, and
 * the invoice rows are built from both, with a dash standing in where a composed value would be
 * blank.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_metinleri.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QStringList>

namespace tarvix {

QString kanalMetni(const Json &h, const char *anahtar) {
    return azS(azAlan(h, anahtar));
}

QString kanalTire(const QString &s) {
    return s.trimmed().isEmpty() ? QStringLiteral("—") : s;
}

QString kanalBirlesik(const Json &h, std::initializer_list<const char *> anahtarlar) {
    QStringList p;
    // Blankness is tested on the trimmed text, but the value is joined as it came. "Moda Cd. 5",
    // "" and "İzmir" give "Moda Cd. 5, İzmir", with no stray separator.
    for (const char *a : anahtarlar)
        if (const QString v = kanalMetni(h, a); !v.trimmed().isEmpty())
            p << v;
    return kanalTire(p.join(QStringLiteral(", ")));
}

QList<std::pair<QString, QString>> kanalFaturaSatirlari(const Json &s) {
    const bool kurumsal = azI(azAlan(s, "fatura_kurumsal")) == 1;
    // A company name wins whenever it is filled, even on an invoice not flagged as corporate.
    QList<std::pair<QString, QString>> satirlar{
        {QStringLiteral("Fatura tipi"), kurumsal ? QStringLiteral("Kurumsal") : QStringLiteral("Bireysel")},
        {QStringLiteral("Fatura adı"),
         kanalTire(kanalMetni(s, "fatura_firma").isEmpty() ? kanalMetni(s, "fatura_ad")
                                                           : kanalMetni(s, "fatura_firma"))}};
    // A corporate invoice always gets the tax row, "— / —" when both parts are blank; a person's
    // id row is left out when empty.
    if (kurumsal)
        satirlar.append({QStringLiteral("Vergi no / daire"), kanalTire(kanalMetni(s, "vergi_no")) +
                                                                 QStringLiteral(" / ") +
                                                                 kanalTire(kanalMetni(s, "vergi_dairesi"))});
    else if (!kanalMetni(s, "tc_kimlik_no").isEmpty())
        satirlar.append({QStringLiteral("T.C. kimlik no"), kanalMetni(s, "tc_kimlik_no")});
    satirlar.append(
        {QStringLiteral("Fatura adresi"), kanalBirlesik(s, {"fatura_adres", "fatura_ilce", "fatura_il"})});
    return satirlar;
}

} // namespace tarvix

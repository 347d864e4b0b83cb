/*
 * Turns a queue item into the badges and short texts that show its state. The state code picks the
 * colours and the wording, while the label comes from the item itself. fatKuyrukDurumRozeti and
 * fatKuyrukTyeRozeti make the badge data once, and both the widget and the table cell are built
 * from it, so a change there reaches both.
 */
#include "app/ekranlar/fatura/fat_kuyruk_parcalari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/sarmali_duzen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

std::pair<QRgb, QRgb> fatKuyrukDurumRenk(const QString &durum) {
    if (durum == u"bekliyor")
        return {mavi50, mavi700};
    if (durum == u"isleniyor")
        return {mor50, mor700};
    if (durum == u"kontrol")
        return {amber50, amber700};
    if (durum == u"hata")
        return {kirmizi50, kirmizi600};
    if (durum == u"kesildi")
        return {yesil50, yesil700};
    return {gri100, gri500};
}

// A count of 0 gives "Denenmedi", 3 gives "3. deneme".
QString fatKuyrukDenemeMetni(const FatKuyrukOzet &o) {
    return o.denemeSayisi < 1 ? QStringLiteral("Denenmedi")
                              : QString::number(o.denemeSayisi) + QStringLiteral(". deneme");
}

// The next attempt's time is shown only in states where one can follow. An item in "kontrol" that
// has both times shows "Son: …", since it waits for the user.
QString fatKuyrukZamanMetni(const FatKuyrukOzet &o) {
    if (!o.sonrakiDeneme.isEmpty() &&
        (o.durum == u"bekliyor" || o.durum == u"isleniyor" || o.durum == u"hata"))
        return QStringLiteral("Sonraki: ") + crTarihSaat(o.sonrakiDeneme);
    if (!o.sonDeneme.isEmpty())
        return QStringLiteral("Son: ") + crTarihSaat(o.sonDeneme);
    return {};
}

// Does not test whether the warning applies; the caller does. In "kontrol" the search has already
// been inconclusive, so the text asks the user to decide, while the other text describes an
// automatic search.
QString fatKuyrukTyeMetni(const FatKuyrukOzet &o) {
    if (o.durum == u"kontrol")
        return QStringLiteral(
            "İstek Trendyol e-Faturam'a ulaşmış olabilir ve TYE'de yapılan aramada kesin sonuç "
            "bulunamadı. Giden faturalarda bu alıcıya ait faturayı kontrol edin: fatura YOKSA "
            "\"Gönder\", VARSA \"İptal\" seçin.");
    return QStringLiteral(
        "İstek Trendyol e-Faturam'a ulaşmış olabilir. Yeniden göndermeden önce TYE'de aranır; fatura "
        "bulunursa yeniden kesilmez.");
}

// Colours follow the code and the text follows durumAdi, so a state unknown here still shows its
// label, in grey.
FatRozet::Veri fatKuyrukDurumRozeti(const FatKuyrukOzet &o) {
    const auto [arka, yazi] = fatKuyrukDurumRenk(o.durum);
    return {.metin = o.durumAdi,
            .arka = arka,
            .yazi = yazi,
            .ikon = o.durum == u"isleniyor" ? Ikon{0xf1d8} : Ikon{}};
}

FatRozet::Veri fatKuyrukTyeRozeti() {
    return FatRozet::ton(
        QStringLiteral("TYE'de olabilir"), QStringLiteral("warn"), Ikon{0xf071},
        QStringLiteral("İstek Trendyol e-Faturam'a ulaşmış olabilir; yeniden göndermeden önce TYE'de "
                       "aranır."));
}

// The badges have a widget of their own, so that the invoice number gets a separate line below
// them.
FatKuyrukDurumHucresi::FatKuyrukDurumHucresi(const FatKuyrukOzet &o, QWidget *ust) : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 3);
    auto *rozetler = new QWidget(this);
    auto *rd = new SarmaliDuzen(6, 4, false, rozetler);
    rd->setContentsMargins(0, 0, 0, 0);
    rd->addWidget(new FatRozet(fatKuyrukDurumRozeti(o), rozetler));
    if (o.tyeUyarisi())
        rd->addWidget(new FatRozet(fatKuyrukTyeRozeti(), rozetler));
    d->addWidget(rozetler);
    if (!o.faturaNo.isEmpty())
        d->addWidget(fatYazi(o.faturaNo, 11.5, gri500, this, QFont::Normal, false));
}

// Gives one to three lines: the state always, then the TYE badge and the invoice number when they
// apply.
DpxHucre fatKuyrukDurumHucreMetni(const FatKuyrukOzet &o) {
    QList<DpxHucreSatiri> satirlar{DpxHucreSatiri{DpxParca::pill(FatRozet::pill(fatKuyrukDurumRozeti(o)))}};
    if (o.tyeUyarisi()) {
        // Under the state, not beside it: the column stays as narrow as one badge.
        DpxParca tye = DpxParca::pill(FatRozet::pill(fatKuyrukTyeRozeti()));
        // The tooltip is copied onto the pill by hand from the same badge data. std::get throws if
        // the part holds another kind, which cannot happen to one just made as a pill.
        std::get<DpxParca::Pill>(tye.icerik).ipucu = fatKuyrukTyeRozeti().ipucu;
        satirlar << DpxHucreSatiri{tye};
    }
    if (!o.faturaNo.isEmpty())
        satirlar << DpxHucreSatiri{DpxParca::metin(o.faturaNo, {.boyut = 11.2, .renk = QColor(gri500)})};
    return DpxHucre::satirlar(satirlar);
}

} // namespace tarvix

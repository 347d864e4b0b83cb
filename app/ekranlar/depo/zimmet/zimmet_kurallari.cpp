/*
 * Works out what the asset screen shows and sends, in free functions that keep no state of their
 * own. The avatar is drawn from the initials and the colour, both taken from the name alone, so
 * the same name looks alike in a table and in the detail. The paging functions build on one
 * another, from the page size to the number of pages to whether a bar is needed.
 */
#include "app/ekranlar/depo/zimmet/zimmet_kurallari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_yazi.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <array>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Cutting by QChar could split a surrogate pair or drop a combining mark. toNextBoundary gives -1
// when there is no further boundary, and the length then falls back to 1.
QString ilkKarakter(const QString &parca) {
    QTextBoundaryFinder bulucu(QTextBoundaryFinder::Grapheme, parca);
    const qsizetype son = bulucu.toNextBoundary();
    return parca.left(son > 0 ? son : 1);
}

} // namespace

QString zimmetBasHarfler(const QString &ad) {
    // Runs of blanks collapse first: "  Depo  Ana Sorumlusu " gives three words and the letters
    // "DS", the middle word being skipped.
    const QStringList parcalar = ad.simplified().split(u' ', Qt::SkipEmptyParts);
    if (parcalar.isEmpty())
        return QStringLiteral("?");
    QString harfler = ilkKarakter(parcalar.first());
    if (parcalar.size() >= 2)
        harfler += ilkKarakter(parcalar.last());
    return buyukHarf(harfler);
}

QRgb zimmetAvatarRengi(const QString &ad) {
    static constexpr std::array<QRgb, 8> kRenkler{P::mavi600,      P::yesil700,   P::amber600, P::mor700,
                                                  P::camgobegi700, P::kirmizi600, P::gok700,   P::amber700};
    // For "Ab" the sum is 65 + 98 = 163, and 163 % 8 = 3 picks mor700. Changing the order or the
    // number of colours gives people new ones.
    quint64 toplam = 0;
    for (const char32_t c : ad.toUcs4())
        toplam += c;
    return kRenkler[toplam % kRenkler.size()];
}

void zimmetAvatarCiz(QPainter &p, const QRectF &alan, const QString &ad) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(zimmetAvatarRengi(ad)));
    const qreal kose = alan.width() / 3;
    p.drawRoundedRect(alan, kose, kose);
    p.setFont(dpxYazi(alan.height() * 0.38, QFont::Bold));
    p.setPen(QColor::fromRgba(P::beyaz));
    p.drawText(alan, Qt::AlignCenter, zimmetBasHarfler(ad));
    p.restore();
}

// A closed state is tested before the delay, so a returned line never reads as late. The delay
// comes before the expected date, or a late line with a date would read as merely waiting.
DpxPill::Veri zimmetDurumPili(const ZimmetSatiri &z) {
    const auto pil = [](const QString &metin, const char *ton) {
        const auto [arka, yazi] = DpxPill::pillRenkleri(QString::fromLatin1(ton));
        return DpxPill::Veri{.metin = metin, .arka = arka, .yazi = yazi, .ikon = {}};
    };
    if (z.durum == u"iade")
        return pil(QStringLiteral("İade Edildi"), "giris");
    if (z.durum == u"kayip")
        return pil(QStringLiteral("Kayıp"), "cikis");
    if (z.gecikmis)
        return pil(QStringLiteral("Gecikmiş"), "cikis");
    if (!z.beklenenIade.isEmpty())
        return pil(QStringLiteral("İade Bekliyor"), "fire");
    return pil(QStringLiteral("Aktif"), "transfer");
}

qint64 zimmetSayfaBoyutu(const ZimmetSayfasi &s) {
    return s.adet > 0 ? s.adet : 25;
}

// Rounds up in whole numbers: with 25 a page, 50 records give 49 / 25 + 1 = 2 and 51 give 3. No
// records still count as one page.
qint64 zimmetSayfaSayisi(const ZimmetSayfasi &s) {
    return s.toplam > 0 ? (s.toplam - 1) / zimmetSayfaBoyutu(s) + 1 : 1;
}

bool zimmetSayfalamaVar(const ZimmetSayfasi &s) {
    return s.toplam > 0 && zimmetSayfaSayisi(s) > 1;
}

QString zimmetKisaTarih(const QString &metin) {
    // Ten characters cut off a time, so "2025-03-14 09:30" also gives "14.03"; text of another
    // shape is returned whole, not cut.
    const QStringList parcalar = metin.left(10).split(u'-');
    if (parcalar.size() != 3)
        return metin;
    return parcalar.at(2) + u'.' + parcalar.at(1);
}

Json zimmetVerGovdesi(const ZimmetFormu &f) {
    // The quantity goes as text, not as a JSON number.
    Json g{{"kart_id", f.kartId}, {"miktar", dpxSayiMetni(f.miktar).toStdString()}};
    if (f.depoId)
        g["depo_id"] = *f.depoId;
    if (f.userId)
        g["user_id"] = *f.userId;
    g["kisi_adi"] = f.kisiAdi.trimmed().toStdString();
    g["teslim_eden"] = f.teslimEden.trimmed().toStdString();
    g["beklenen_iade"] =
        f.beklenenIade ? f.beklenenIade->toString(QStringLiteral("yyyy-MM-dd")).toStdString() : std::string();
    g["notlar"] = f.notlar.trimmed().toStdString();
    return g;
}

} // namespace tarvix

/*
 * Builds the small input widgets that finance write windows share and converts their field errors
 * for the editor window. The day box and the segmented choice keep a reference to the caller's
 * variable, write each pick into it and then run the redraw callback, so that callback already
 * reads the new value. The variable must therefore stay at the same address for as long as the
 * widget can report a pick.
 */
#include "app/ekranlar/finans/fin_yazma_penceresi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tarvix {

QWidget *finIkili(QWidget *sol, QWidget *sag, QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *d = dpxYatayDuzen(satir, 12);
    // A field that shows its error grows downwards; its neighbour stays where it was, so a field
    // corrected (its error gone) does not jump under the pointer.
    d->addWidget(sol, 1, Qt::AlignTop);
    // Both fields have stretch 1, which splits the row evenly apart from the 12 between them.
    d->addWidget(sag, 1, Qt::AlignTop);
    return satir;
}

DpxGirdi *finMetinAlani(const QString &metin, const QString &ipucu, int enFazla,
                        std::function<void(const QString &)> degisti) {
    auto *g = new DpxGirdi({.metin = metin, .ipucu = ipucu, .degisti = std::move(degisti)});
    // The limit is set after the starting text, so QLineEdit cuts a longer one: with enFazla 5,
    // "abcdefg" becomes "abcde".
    g->alan()->setMaxLength(enFazla);
    return g;
}

namespace {

// Gun is QDate or std::optional<QDate>; assigning the picked day works for both, so the two
// overloads share this body.
template <class Gun>
FinTarihKutusu *gunKutusuKur(Gun &gun, const QString &baslik, std::function<void()> degisti) {
    return new FinTarihKutusu({.tarih = gun,
                               .sec =
                                   [&gun, degisti = std::move(degisti)](const QDate &g) {
                                       gun = g;
                                       if (degisti)
                                           degisti();
                                   },
                               .yerTutucu = QStringLiteral("Seçilmedi"),
                               .baslik = baslik});
}

} // namespace

FinTarihKutusu *finGunKutusu(std::optional<QDate> &gun, const QString &baslik,
                             std::function<void()> degisti) {
    return gunKutusuKur(gun, baslik, std::move(degisti));
}

FinTarihKutusu *finGunKutusu(QDate &gun, const QString &baslik, std::function<void()> degisti) {
    return gunKutusuKur(gun, baslik, std::move(degisti));
}

DpxMiniSecim<QString> *finMiniSecim(QString &deger, QList<DpxSecenek<QString>> secenekler,
                                    std::function<void()> degisti) {
    return new DpxMiniSecim<QString>(deger, std::move(secenekler),
                                     [&deger, degisti = std::move(degisti)](const QString &d) {
                                         deger = d;
                                         // Called without a test, unlike in the day box, so
                                         // degisti must hold a function.
                                         degisti();
                                     });
}

QList<std::pair<QString, QString>> finAlanHatalari(const QMap<QString, QString> &hatalar) {
    QList<std::pair<QString, QString>> l;
    // QMap iterates in ascending key order, so the list comes out sorted by key, not in the form's
    // field order.
    for (auto it = hatalar.cbegin(); it != hatalar.cend(); ++it)
        l.append({it.key(), it.value()});
    return l;
}

} // namespace tarvix

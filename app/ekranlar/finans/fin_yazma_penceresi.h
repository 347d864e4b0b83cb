#pragma once

// What the finance write windows are made of around their own fields: two fields side by side, a
// text field with its length limit, the field errors in the editor window's form, the body
// shown in the editor window (DpxFormPenceresi) until it saved or closed, and the notice of what
// it saved.

#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mini_secim.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tarvix {

class FinTarihKutusu;

// Two fields of equal width on one row.
QWidget *finIkili(QWidget *sol, QWidget *sag, QWidget *ust);

// A text field that takes at most enFazla characters and reports every change.
DpxGirdi *finMetinAlani(const QString &metin, const QString &ipucu, int enFazla,
                        std::function<void(const QString &)> degisti);

// A form's day box, "Seçilmedi" while empty, baslik over its picker: a picked day goes into gun
// (which outlives the box), then degisti runs when given (the body's redraw).
FinTarihKutusu *finGunKutusu(std::optional<QDate> &gun, const QString &baslik,
                             std::function<void()> degisti = {});
FinTarihKutusu *finGunKutusu(QDate &gun, const QString &baslik, std::function<void()> degisti = {});

// A form's segmented choice of texts: a pick goes into deger (which outlives it), then degisti
// runs (the body's redraw).
DpxMiniSecim<QString> *finMiniSecim(QString &deger, QList<DpxSecenek<QString>> secenekler,
                                    std::function<void()> degisti);

// Field errors by body key as the editor window takes them.
QList<std::pair<QString, QString>> finAlanHatalari(const QMap<QString, QString> &hatalar);

// Shows the body in the editor window and waits: the body's result when it saved, none when the
// window closed without. The body offers pencereyeKoy, kirli, kaydet (Ctrl+S, Ctrl+Enter and the
// primary button) and its result as the shared `sonuc` it fills before the window ends.
template <class Govde>
QCoro::Task<typename decltype(Govde::sonuc)::element_type>
finGovdePenceresi(QWidget *baglam, Govde *govde, QString baslik, qreal genislik, QString birincil) {
    auto *pencere = new DpxFormPenceresi({.baslik = std::move(baslik),
                                          .govde = govde,
                                          .enFazlaGenislik = genislik,
                                          .birincilEtiket = std::move(birincil),
                                          .ctrlEnterKaydeder = true});
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->kaydet(); });
    govde->pencereyeKoy(pencere);
    pencere->kirliIslevAyarla([govde] { return govde->kirli(); });
    const decltype(Govde::sonuc) sonuc = govde->sonuc;
    co_await formPenceresiAc(baglam, pencere);
    co_return *sonuc;
}

// The notice's title of a saved answer: the server's message, else varsayilan.
template <class T> std::function<QString(const T &)> finMesajYoksa(QString varsayilan) {
    return [varsayilan](const T &s) {
        return s.mesaj.isEmpty() ? varsayilan : s.mesaj;
    };
}

// The body's window (finGovdePenceresi), and once it saved the notice over baglam: metin's title
// with the answer's warning and alt's line. True when it saved, false when it closed without. The
// caller names the two functions before its co_await (no temporary inside one).
template <class Govde, class T = typename decltype(Govde::sonuc)::element_type::value_type>
QCoro::Task<bool> finGovdeyiKaydet(QWidget *baglam, Govde *govde, QString baslik, qreal genislik,
                                   QString birincil,
                                   std::type_identity_t<std::function<QString(const T &)>> metin,
                                   std::type_identity_t<std::function<QString(const T &)>> alt) {
    QPointer<QWidget> ekran = baglam;
    const std::optional<T> s = co_await finGovdePenceresi(baglam, govde, baslik, genislik, birincil);
    if (!s)
        co_return false;
    if (ekran) {
        const QString t = metin(*s);
        const QString ek = alt ? alt(*s) : QString();
        co_await finSonucBildir(ekran, t, s->uyari, ek);
    }
    co_return true;
}

// The same without a line under the title (it passes no default argument into a co_await).
template <class Govde, class T = typename decltype(Govde::sonuc)::element_type::value_type>
QCoro::Task<bool> finGovdeyiKaydet(QWidget *baglam, Govde *govde, QString baslik, qreal genislik,
                                   QString birincil,
                                   std::type_identity_t<std::function<QString(const T &)>> metin) {
    return finGovdeyiKaydet<Govde, T>(baglam, govde, std::move(baslik), genislik, std::move(birincil),
                                      std::move(metin), {});
}

} // namespace tarvix

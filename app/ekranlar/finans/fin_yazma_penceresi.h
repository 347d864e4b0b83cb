#pragma once

// What the finance write windows are made of around their own fields: two fields side by side, a
// text field with its length limit, the field errors in the editor window's form, and the body
// shown in the editor window (DpxFormPenceresi) until it saved or closed.

#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

// Two fields of equal width on one row.
QWidget *finIkili(QWidget *sol, QWidget *sag, QWidget *ust);

// A text field that takes at most enFazla characters and reports every change.
DpxGirdi *finMetinAlani(const QString &metin, const QString &ipucu, int enFazla,
                        std::function<void(const QString &)> degisti);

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

} // namespace tarvix

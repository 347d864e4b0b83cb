#pragma once

// İşleme Al without a window: the order numbers cleaned, the confirmation's texts, the bounded
// parallel run and the status check that reads every order back after a lost answer.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvix {

// Trimmed numbers, blanks and repeats dropped, first positions kept.
QList<QString> pzmNolariTemizle(const QList<QString> &nolar);
// "Trendyol'da", "n11'de" …, "pazaryerinde" for a key the table lacks.
QString pzmKanalda(const QString &kanal);

struct PzmIslemeAlOnayi {
    QString baslik{}, metin{};
    QStringList maddeler{};
};
// The confirmation of n orders; onayBasligi, when given, replaces the title.
PzmIslemeAlOnayi pzmIslemeAlOnayi(const QString &kanal, const QList<QString> &nolar,
                                  const QString &onayBasligi = {});
// The refusal of a list over the limit: title and text.
std::pair<QString, QString> pzmIslemeAlSiniri(qint64 azami);

namespace pzm_detay {

template <class R> struct ParalelOrtak {
    QList<std::optional<R>> sonuclar;
    qsizetype sira = 0;
    std::exception_ptr hata;
};

template <class T, class R>
QCoro::Task<> paralelIsci(std::shared_ptr<ParalelOrtak<R>> o, QList<T> ogeler,
                          std::function<QCoro::Task<R>(T)> islem) {
    for (;;) {
        const qsizetype i = o->sira;
        if (i >= ogeler.size())
            co_return;
        o->sira = i + 1;
        try {
            R r = co_await islem(ogeler.at(i));
            o->sonuclar[i] = std::move(r);
        } catch (...) {
            // No worker starts another item; those already started finish and are discarded.
            o->sira = ogeler.size();
            if (!o->hata)
                o->hata = std::current_exception();
            co_return;
        }
    }
}

} // namespace pzm_detay

// The results of islem for every item, in the items' order, at most four running at a time; the
// first failure stops new items and is rethrown once the running ones have finished.
template <class T, class R>
QCoro::Task<QList<R>> pzmSinirliParalel(QList<T> ogeler, std::function<QCoro::Task<R>(T)> islem) {
    auto o = std::make_shared<pzm_detay::ParalelOrtak<R>>();
    o->sonuclar.resize(ogeler.size());
    const qsizetype w = std::clamp<qsizetype>(ogeler.size(), 1, 4);
    std::vector<QCoro::Task<>> isciler;
    for (qsizetype k = 0; k < w; ++k)
        isciler.push_back(pzm_detay::paralelIsci<T, R>(o, ogeler, islem));
    for (QCoro::Task<> &t : isciler)
        co_await t;
    if (o->hata)
        std::rethrow_exception(o->hata);
    QList<R> sonuc;
    sonuc.reserve(ogeler.size());
    for (std::optional<R> &r : o->sonuclar)
        sonuc.push_back(std::move(*r));
    co_return sonuc;
}

// The verdict on every order after a lost İşleme Al answer: each detail read (with the read
// retries) at most four at a time; a read that still fails fails the check.
QCoro::Task<PzmKontrol> pzmIslemeAlKontrol(PzmIstemci istemci, QString kanal, QList<QString> nolar,
                                           PzmBekleme bekle = pzmTekrarBekle);
// The verdict line of one status (İşlendi / İşlenmedi / Durum değişti) and its group: 0 processed,
// 1 still new, 2 changed.
std::pair<QString, int> pzmIslemeAlHukmu(const QString &durum, const QString &metin);

} // namespace tarvix

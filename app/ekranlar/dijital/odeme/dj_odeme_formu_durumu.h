#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The payment form's values, the choices it offers, its checks and the body a save sends,
// without a window. bugun is the day the form counts from (the picker's limits, the collection
// day, the default period), read again before a save.
struct DjOdemeFormuDurumu {
    DjSozluk kalemler, durumlar;
    QList<DjCariSecenek> musteriler;
    std::optional<DjOdeme> mevcut;
    QDate bugun;

    qint64 cariId = 0;
    QString kalem;
    QString tutar; // as typed
    int donemAy = 0;
    int donemYil = 0;
    std::optional<QDate> vade;
    QString durum = QStringLiteral("bekliyor");
    QDate tahsilat;
    bool fatura = false;
    QString notlar;

    static DjOdemeFormuDurumu yeni(DjSozluk durumlar, DjSozluk kalemler, QList<DjCariSecenek> musteriler,
                                   qint64 cariId, QDate bugun);
    static DjOdemeFormuDurumu duzenlenen(DjSozluk durumlar, DjSozluk kalemler,
                                         QList<DjCariSecenek> musteriler, const DjOdeme &mevcut, QDate bugun);

    bool yeniMi() const { return !mevcut; }
    // "Müşteri seçin" (0), the list's clients once each, and an edited record's own client.
    QList<std::pair<qint64, QString>> musteriSecenekleri() const;
    // The current year − 3 … + 2 and the chosen one, ascending.
    QList<int> yillar() const;
    bool tahsilMi() const { return durum == u"tahsil_edildi"; }

    // The amount read by the kit's reader ("1.250,50" is 1250,5; "1.250" is 1250); none when it
    // does not read, is ambiguous or blank.
    static std::optional<double> tutarOku(const QString &metin);
    // What will be stored, as the line beside the field shows it before saving.
    static QString tutarOkunusu(const QString &metin);
    // The refusals by field key, in the order they are told.
    QList<std::pair<QString, QString>> hatalar() const;
    // The body a save sends (call only without refusals).
    Json govde() const;
    // The values of a body a save sent (a write taken up from the pending file).
    void govdedenDoldur(const Json &govde);
    // The label of the item chosen: the dictionary's, else the code.
    QString kalemAdi() const;
};

// The days a date field of the payment windows may take: from 1 January six years back to 31
// December five years ahead, a collection day never after today.
std::pair<QDate, QDate> djOdemeTarihAraligi(const QDate &bugun, bool tahsilat);

} // namespace tarvix

#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// One payment the agency expects from a client: an item, an amount, an optional period, a due
// date and its collection state. Read leniently; wrong types never throw.
struct DjOdeme {
    qint64 id = 0, cariId = 0;
    qint64 donemAy = 0, donemYil = 0; // a month below 1: no period
    QString cariAdi, odemeKalemi, odemeKalemiAd, vadeTarihi, tahsilatTarihi;
    QString durum;        // as stored
    QString efektifDurum; // "efektif_durum" when not empty, else the stored one: what lists show
    QString durumAd, tahsilatNotlari;
    double tutar = 0;
    bool faturaKesildi = false;

    static DjOdeme json(const Json &v);
    // "03/2025"; "—" without a period.
    QString donemMetni() const;
};

// The list's totals: still waiting, overdue, collected this month.
struct DjOdemeToplam {
    double bekleyen = 0, geciken = 0, tahsilEdilenBuAy = 0;
    static DjOdemeToplam json(const Json &v);
};

struct DjOdemeListesi {
    QList<DjOdeme> odemeler;
    QList<DjCariSecenek> musteriler;
    DjSozluk kalemler, durumlar;
    DjOdemeToplam toplam;
    qint64 sayfa = 1, toplamSayfa = 1;
    static DjOdemeListesi json(const Json &veri);
};

// One page read: the list and the record count (-1 when the answer has no "kayit_sayisi").
struct DjOdemeSayfasi {
    DjOdemeListesi liste;
    qint64 kayitSayisi = -1;
    static DjOdemeSayfasi json(const Json &veri);
};

// The payments list query (client 0: all; status empty: all; page from 1).
struct DjOdemeSorgusu {
    qint64 cariId = 0;
    QString durum;
    int sayfa = 1;
    bool operator==(const DjOdemeSorgusu &) const = default;
};
inline size_t qHash(const DjOdemeSorgusu &s, size_t tohum = 0) {
    return qHashMulti(tohum, s.cariId, s.durum, s.sayfa);
}

// GET "/dijital/odemeler" with "cari_id" (above 0), "durum" (not empty) and "sayfa" (1 when below
// 1); failures are the client's DjHata.
QCoro::Task<DjOdemeSayfasi> odemeSayfasi(const DijitalIstemci &istemci, qint64 cariId, QString durum,
                                         int sayfa);

// The payment pages of the session by query; a write reloads them all (yenile()).
TARVIX_OTURUM_SAGLAYICISI(DijitalOdemelerSaglayici, dijitalOdemelerProvider,
                          SaglayiciAilesi<DjOdemeSorgusu, DjOdemeSayfasi>);

// A payment's item: its own label, else the list's dictionary's, else the built-in one, "—"
// without a code, else the code.
QString djOdemeKalemAdi(const DjOdeme &odeme, const DjSozluk &sozluk = {});
// The collection state's pill: the given label, else the built-in one ("Kayıt yok" for "yok"),
// else the code, "—" when empty; coloured by the state.
DpxPill::Veri djOdemeDurumPiliVerisi(const QString &durum, const QString &etiket = {});
DpxPill *djOdemeDurumPili(const QString &durum, const QString &etiket = {}, QWidget *ust = nullptr);

} // namespace tarvix

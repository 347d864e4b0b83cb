#pragma once

// "/moderasyon" (with "sekme" and "durum"): reported team messages, reported AI content and blocks
// between users, page by page on the list frame. The tab and the state filter start from the route
// and change only the screen's own query; the rows follow the reply's tab. A report is marked
// reviewed or acted upon behind a question, its row busy meanwhile, and the page read again.

#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace tarvix {

class DpxDugme;
template <class T> class DpxSecici;

struct ModSorgu {
    QString sekme = QStringLiteral("teams");
    QString durum{};
    int sayfa = 1;
    bool operator==(const ModSorgu &) const = default;
};
size_t qHash(const ModSorgu &s, size_t tohum = 0);

// One page of the server's list: the reply as sent, with what the list reads of it.
struct ModSayfa {
    Json veri;
    QString sekme;
    int sayfa = 1;
    qint64 toplam = 0;
    qint64 sayfaBoyutu = 0;
    QList<Json> kayitlar;
};

// The reply read into a page; the page number is the query's.
ModSayfa modSayfaOku(const Json &veri, int sayfa);

class ModerasyonListesi final : public SayfaliListe<ModSorgu, ModSayfa> {
public:
    ModerasyonListesi(Kapsayici &oturum, ModSorgu sorgu, QObject *ust = nullptr);

protected:
    ModSorgu sayfayla(const ModSorgu &s, int sayfa) const override {
        return {s.sekme, s.durum, std::max(1, sayfa)};
    }
    qsizetype satirSayisi(const ModSayfa &p) const override { return p.kayitlar.size(); }
    QList<qint64> kimlikler(const ModSayfa &p) const override;
    // Blocks come on one page: no pager.
    DpxSayfaHesabi hesapla(const ModSayfa &p) const override;
};

class ModerasyonEkrani final : public DpxListeEkrani {
    Q_OBJECT
public:
    ModerasyonEkrani(Kapsayici &oturum, QString sekme, QString durum, QWidget *ust = nullptr);
    ~ModerasyonEkrani() override;

    ModerasyonListesi &liste() const { return *liste_; }
    // Any chip, the chosen one too: the tab, no filter, page 1, read again.
    void sekmeSec(const QString &sekme);
    void durumSec(const QString &durum);
    QCoro::Task<bool> isaretle(qint64 id, QString durum, QString etiket);
    bool mesgulMu(qint64 id) const { return mesgul_.contains(id); }
    void onayAyarla(DisOnay onay) { onay_ = std::move(onay); }

    static QList<DpxSutun> sutunlar(const QString &sekme);
    // The cells of one record of that tab.
    DpxSatir satir(const ModSayfa &sayfa, const Json &kayit) const;

private:
    void ciz();
    void suzgeciCiz();

    Kapsayici &oturum_;
    ModerasyonListesi *liste_;
    QHash<QString, DpxDugme *> cipler_;
    DpxSecici<QString> *durumSecici_;
    QSet<qint64> mesgul_;
    QString cizilenSekme_;
    DisOnay onay_;
};

} // namespace tarvix

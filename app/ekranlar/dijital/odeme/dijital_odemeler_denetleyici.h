#pragma once

#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;

// The payments list: the query (client, status, page) seeded from the route and never written
// back, the page of the session's cached reads, the filters that take the list back to page 1,
// the choices the filter row offers and the page correction after the last row of the last page
// went. F5 and every write read all cached pages again.
class DijitalOdemelerDenetleyici : public SayfaliListe<DjOdemeSorgusu, DjOdemeSayfasi> {
    Q_OBJECT
public:
    // The route's values: a negative client counts as all, the status is trimmed.
    static DjOdemeSorgusu rotadan(const QString &durum, qint64 cariId);

    DijitalOdemelerDenetleyici(Kapsayici &oturum, DjOdemeSorgusu sorgu, QObject *ust = nullptr);
    using Yukleyici = Aile::Yukleyici;
    DijitalOdemelerDenetleyici(Yukleyici yukleyici, DjOdemeSorgusu sorgu, QObject *ust = nullptr);

    void musteriSec(qint64 cariId);
    void durumSec(const QString &durum);
    // A tile: its state, or all states when the list is on it already.
    void kutucukSec(const QString &durum);
    void suzgecleriTemizle();
    bool suzgecVar() const { return sorgu().cariId > 0 || !sorgu().durum.isEmpty(); }
    void tazele() override { tumSayfalariTazele(); }

    // The page to move to when the current query's page came empty past the reply's last page
    // (a delete took the last row of the last page): the page count, at least 1.
    std::optional<int> sayfaDuzeltmesi() const;

    // The filter row's choices: "Tüm müşteriler", the reply's clients once each ("Cari #<id>"
    // without a name) and the filtered client when the reply lacks it; "Tüm durumlar", the
    // reply's states (the built-in four without) and the filtered state by its code.
    QList<std::pair<qint64, QString>> musteriSecenekleri() const;
    QList<std::pair<QString, QString>> durumSecenekleri() const;
    // "57 kayıt": the reply's count, or the rows on the page when it sent none.
    QString kayitMetni() const;
    // The page as the pager tells it: the reply's, or the query's when the reply's is below 1.
    int gosterilenSayfa() const;

    // Whole days from the due day to today (0 without a due date).
    static qint64 gecikmeGunu(const QString &vade, const QDate &bugun);

protected:
    qsizetype satirSayisi(const DjOdemeSayfasi &p) const override { return p.liste.odemeler.size(); }
    QList<qint64> kimlikler(const DjOdemeSayfasi &p) const override;
    DjOdemeSorgusu sayfayla(const DjOdemeSorgusu &s, int sayfa) const override;
    DpxSayfaHesabi hesapla(const DjOdemeSayfasi &p) const override;
};

} // namespace tarvix

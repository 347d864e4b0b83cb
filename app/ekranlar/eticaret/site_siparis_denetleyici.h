#pragma once

// The orders screen without its window: the month panel's query (the route's "q" seeds the
// search), the last panel received (the screen always draws from it, so the month or page before
// stays while the next one loads or after a failure), the failure of the watched read, and the
// chosen order.

#include "app/ekranlar/eticaret/site_siparis_istemci.h"

#include <QObject>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

class SsEkranDenetleyici : public QObject {
    Q_OBJECT
public:
    SsEkranDenetleyici(Kapsayici &oturum, const QString &q, QDate bugun, QObject *ust = nullptr);

    const SsPanelSorgu &sorgu() const { return sorgu_; }
    const QString &ara() const { return ara_; }
    const std::optional<SsPanel> &sonPanel() const { return sonPanel_; }
    bool yukleniyor() const;
    // The failure of the watched read while it is not loading again; null otherwise.
    std::exception_ptr hata() const;
    const std::optional<QString> &secili() const { return secili_; }
    QDate bugun() const { return bugun_; }

    // A query equal to the current one changes nothing.
    void sorguYap(const SsPanelSorgu &sorgu);
    void araAyarla(const QString &metin) { ara_ = metin; }
    // The search field's text, trimmed, from page 1.
    void aramaYap();
    // Month, year and page size stay; tab, status and search go.
    void temizle();
    // Every panel read again, and the chosen order's detail.
    void tazele();
    void sec(const QString &no);
    void kapat();

Q_SIGNALS:
    void degisti();
    void seciliDegisti();

private:
    void izle();
    void guncelle();

    Kapsayici &oturum_;
    QDate bugun_;
    SsPanelSorgu sorgu_;
    QString ara_;
    std::optional<SsPanel> sonPanel_;
    std::optional<QString> secili_;
    SsPanelSaglayici::Izleme izleme_;
    QMetaObject::Connection baglanti_;
};

} // namespace tarvix

#pragma once

// The reports page for the routes under "/raporlar": the module header with the report tabs and
// "Yenile" (F5 too), and the selected tab's body. The tab, the query and the period or VAT
// selection a route names are read once; a new route string makes a new screen.

#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <QHash>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

class RaporlarEkrani : public QWidget {
    Q_OBJECT
public:
    RaporlarEkrani(Kapsayici &oturum, QString rota, QWidget *ust = nullptr);

    const QString &sekme() const { return _sekme; }
    // The selections the tab shows now: the route's until the user changes them, then the
    // session's shared ones.
    RpDonemSecimi donem() const;
    RpKdvSecimi kdv() const;

private:
    void govdeyiKur();
    // A period chosen on a tab becomes the session's, and the tab is made again for it.
    void donemSecildi(const RpDonemSecimi &secim);
    void kdvSecildi(const RpKdvSecimi &secim);
    void sonraKur();

    Kapsayici &oturum_;
    QString _sekme;
    QHash<QString, QString> _sorgu;
    std::optional<RpDonemSecimi> rotaDonemi_;
    std::optional<RpKdvSecimi> rotaKdv_;
    bool _donem = false; // the user changed the period on screen
    bool _kdv = false;
    QVBoxLayout *govdeDizisi_ = nullptr;
    QWidget *govde_ = nullptr;
};

} // namespace tarvix

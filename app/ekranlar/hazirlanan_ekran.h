#pragma once

#include "app/ekranlar/ekran_kurucu.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvix {

class Kapsayici;
class YerTutucuKarti;

// One argument a screen was asked with, as text.
struct EkranArgumani {
    QString ad;
    QString deger;

    bool operator==(const EkranArgumani &) const = default;
};
using EkranArgumanlari = QList<EkranArgumani>;

// Stands in for a module screen that is not written yet. Users see the same placeholder card
// as for a route the desktop has no screen for; which screen the route named and with which
// arguments stays inside, for the resolver's tests. The module's own screen takes its row in the
// resolver's table when it is written.
class HazirlananEkran : public QWidget {
    Q_OBJECT
public:
    HazirlananEkran(Kapsayici &kapsayici, QString rota, QString ekranTuru, QString modul,
                    EkranArgumanlari argumanlar, QWidget *ust = nullptr);

    const QString &rota() const { return rota_; }
    const QString &ekranTuru() const { return ekranTuru_; } // e.g. "DepoUrunlerEkrani"
    const QString &modul() const { return modul_; }
    const EkranArgumanlari &argumanlar() const { return argumanlar_; }
    std::optional<QString> arguman(const QString &ad) const;
    YerTutucuKarti *kart() const { return kart_; }

private:
    QString rota_;
    QString ekranTuru_;
    QString modul_;
    EkranArgumanlari argumanlar_;
    YerTutucuKarti *kart_;
};

// The stand-in for that screen of that module, with these arguments.
EkranKurucu hazirlanan(const RotaParcalari &rota, QString ekranTuru, QString modul,
                       EkranArgumanlari argumanlar = {});

// Arguments as text: numbers in decimal, flags as "true"/"false".
EkranArgumani arguman(QString ad, QString deger);
EkranArgumani arguman(QString ad, qint64 deger);
EkranArgumani arguman(QString ad, int deger);
EkranArgumani arguman(QString ad, bool deger);
EkranArgumani arguman(QString ad, const char *deger) = delete; // would silently become a bool

// Every query parameter of the route, by name: for module factories that read their own.
EkranArgumanlari sorguArgumanlari(const RotaParcalari &rota);

} // namespace tarvix

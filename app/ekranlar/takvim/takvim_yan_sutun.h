#pragma once

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "app/ekranlar/takvim/takvim_verisi.h"

#include <QSet>
#include <QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class TakvimAiPaneli;

// Beside the calendar: the upcoming events of the next 30 days (filtered by the selected
// categories and their own search box at once) and the special days of the next 120, each card
// with its loading, empty and failure states; "Asistana Sor" only while an assistant is there; the
// calendar assistant's panel under them.
class TakvimYanSutun : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(const QDate &)> gunGit;
        std::function<void(const TkEtkinlik &)> detay;
    };

    TakvimYanSutun(Kapsayici &oturum, Eylemler eylemler, QWidget *ust = nullptr);

    void suzgecAyarla(const QSet<QString> &kategoriler, const TkOzelRenkler &ozel);
    void listeYuksekligiAyarla(int yukseklik);
    // The titles the upcoming card lists now, in order.
    QStringList yakinBasliklar() const;
    QLineEdit *aramaKutusu() const { return arama_; }
    TakvimAiPaneli *aiPaneli() const { return aiPaneli_; }

private:
    void yakinlariCiz();
    void ozelGunleriCiz();
    void sor(const QString &soru);

    Kapsayici &oturum_;
    Eylemler eylemler_;
    QSet<QString> kategoriler_;
    TkOzelRenkler ozel_;
    TakvimYaklasanSaglayici::Izleme yakinIzleme_;
    TakvimOzelGunSaglayici::Izleme ozelIzleme_;
    QLineEdit *arama_;
    QVBoxLayout *yakinGovde_;
    QWidget *yakinListe_;
    QVBoxLayout *ozelGovde_;
    QWidget *sorDugmesi_;
    TakvimAiPaneli *aiPaneli_;
    QStringList yakinBasliklar_;
    int listeYuksekligi_ = 420;
};

} // namespace tarvix

#pragma once

// The card of one person beside the employee list: the header (initials, name, department,
// position and registry, the active, account and role pills, "Ayarlar'da aç" for a linked login,
// the passive/active step asked first and never for the company owner, the close button), the
// tab chips "Özlük" (the employee form for the person), "Kayıtlar" (the four record summaries
// leading to their screens, the latest records) and "Zimmet" (the items the person holds, the
// warehouse's asset screen for that person), and the thin line while the card reloads.

#include "app/ekranlar/personel/personel_saglayicilar.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class DpxDugme;
class PersonelFormu;

class FormBekcisi;

class PersonelKartiPaneli : public QWidget {
    Q_OBJECT
public:
    PersonelKartiPaneli(Kapsayici &oturum, qint64 kisiId, std::function<void()> kapat, QString sekme,
                        QWidget *ust = nullptr);
    ~PersonelKartiPaneli() override;

    qint64 kisiId() const { return kisiId_; }
    // The tab shown: "ozluk", "kayitlar" or "zimmet".
    const QString &sekme() const { return sekme_; }
    void sekmeSec(const QString &sekme);
    // "Pasife al" / "Aktifleştir", null while it does not show.
    DpxDugme *durumDugmesi() const { return durumDugmesi_; }
    PersonelFormu *form() const { return form_; }
    // The screen's leave guard: Esc in the personal tab's card asks its question.
    void bekciAyarla(FormBekcisi *bekci);
    // Asks, then makes the person passive (or active again).
    void _durumDegistir();

    // The warehouse asset screen's route for the person: its key (else "u" and the login's id)
    // percent-encoded into the query; the bare screen without one.
    static QString zimmetRotasi(const QString &depoKisiAnahtar, std::optional<qint64> kullaniciId);

private:
    void ciz();
    QWidget *basKur(const PersonelKarti &kart, const PersonelIzinleri &izin, QWidget *ust);
    QWidget *kayitlarKur(const PersonelKarti &kart, QWidget *ust);
    QWidget *zimmetKur(const PersonelKarti &kart, QWidget *ust);
    QWidget *ozlukKur(const PersonelKarti &kart, const PersonelIzinleri &izin, QWidget *ust);
    QCoro::Task<> durumGonder(bool aktif, QString ad);
    QCoro::Task<> kaydet();

    Kapsayici &oturum_;
    qint64 kisiId_;
    std::function<void()> kapat_;
    QString sekme_;
    PersonelKartiSaglayici::Izleme kart_;
    PersonelSecenekSaglayici::Izleme secenek_;
    std::optional<PersonelZimmetSaglayici::Izleme> zimmet_;
    QWidget *govde_;
    QPointer<DpxDugme> durumDugmesi_;
    QPointer<PersonelFormu> form_;
    QPointer<FormBekcisi> bekci_;
    // The person the form was filled for: a reloaded card of the same person keeps the typed input.
    std::optional<qint64> formKisisi_;
    bool gonderiliyor_ = false;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class QLabel;

namespace tarvix {

class DpxAlan;
class DpxGirdi;
class Kapsayici;

// What the password window hands back: the server's message and the user's name under it.
struct AySifreSonucu {
    QString mesaj;
    QString alt;
};

// "Şifre Belirle" for one user. The owner setting their own password also gives the current one;
// nobody else is offered the owner's row. Passwords are taken exactly as typed: blanks count
// towards the length, the repetition must match character for character, and the same text goes
// to the server. A refusal naming a field shows under it; any other in the window's error line.
// Closing with typed input asks first; nothing closes it while the save runs.
class SifrePenceresi : public DpxFormPenceresi {
    Q_OBJECT
public:
    SifrePenceresi(Kapsayici &oturum, AyKullanici kullanici, bool sahipKendisi, QWidget *ust = nullptr);
    ~SifrePenceresi() override;

    // The first failed check as (field key, message), or none.
    static std::optional<std::pair<QString, QString>> denetle(bool sahipKendisi, const QString &eski,
                                                              const QString &yeni, const QString &tekrar);

    QCoro::Task<> kaydet();
    QString genelHata() const;
    DpxGirdi *eskiGirdisi() const { return eski_; }
    DpxGirdi *yeniGirdisi() const { return yeni_; }
    DpxGirdi *tekrarGirdisi() const { return tekrar_; }
    const std::optional<AySifreSonucu> &sonuc() const { return sonuc_; }

    // Opens the window over baglam and waits for it; none when it closed without a save.
    static QCoro::Task<std::optional<AySifreSonucu>> ac(QWidget *baglam, Kapsayici &oturum,
                                                        AyKullanici kullanici, bool sahipKendisi);

private:
    SifrePenceresi(Kapsayici &oturum, AyKullanici kullanici, bool sahipKendisi, QWidget *ust,
                   QWidget *icerik);
    void hatalariGoster(const QString &alan, const QString &mesaj);

    Kapsayici &oturum_;
    AyKullanici kullanici_;
    bool sahipKendisi_;
    DpxGirdi *eski_ = nullptr;
    DpxGirdi *yeni_;
    DpxGirdi *tekrar_;
    QLabel *genelHata_;
    std::optional<AySifreSonucu> sonuc_;
};

} // namespace tarvix

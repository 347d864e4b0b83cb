#pragma once

// The web-service users page's windows: the user window (name, e-mail, scopes, IP list; a new user
// on the uncertain-write flow with the module's pending file), the key renewal question and the key
// window that shows a secret once. A secret lives only in the key window and the reply it came in:
// never logged, stored or put on the clipboard unless the user presses "Kopyala"; the window blanks
// it when it goes.

#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_pencere.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvix {

class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

// What the user window hands back: the save's envelope (a new user's carries the secret once),
// or, for a create counted as stored without an answer, none and the user's name and e-mail.
struct WsKayitSonucu {
    std::optional<Json> zarf;
    QString ad;
    QString eposta;
};

class KullaniciPenceresi : public DpxFormPenceresi {
    Q_OBJECT
public:
    // kullanici: the edited user, none for a new one.
    KullaniciPenceresi(Kapsayici &oturum, Json kapsamGruplari, std::optional<Json> kullanici,
                       QWidget *ust = nullptr);
    ~KullaniciPenceresi() override;

    bool yeni() const { return !id_; }
    QStringList secili() const { return secili_; }
    void kapsamSec(const QString &anahtar, bool acik);
    DpxGirdi *adGirdisi() const { return ad_; }
    DpxGirdi *epostaGirdisi() const { return eposta_; }
    QPlainTextEdit *ipGirdisi() const { return ip_; }
    QString hataMetni() const;
    bool belirsiz() const;
    YazmaAkisi<Json, DisHata> *akis() const { return akis_; }
    const std::optional<WsKayitSonucu> &sonuc() const { return sonuc_; }

    QCoro::Task<> kaydet();
    QCoro::Task<> kaydedildiSay();

    static QCoro::Task<std::optional<WsKayitSonucu>> ac(QWidget *baglam, Kapsayici &oturum,
                                                        Json kapsamGruplari, std::optional<Json> kullanici);

private:
    KullaniciPenceresi(Kapsayici &oturum, Json kapsamGruplari, std::optional<Json> kullanici, QWidget *ust,
                       QWidget *govde);
    Json govde() const;
    void hataAyarla(const QString &m);
    void belirsizCiz();

    Kapsayici &oturum_;
    std::optional<qint64> id_;
    DpxGirdi *ad_;
    DpxGirdi *eposta_;
    QPlainTextEdit *ip_;
    QLabel *hata_;
    QWidget *belirsizBandi_;
    QLabel *belirsizMetni_;
    QStringList secili_;
    QStringList ilkSecili_;
    QList<QPair<QString, DpxOnayKutusu *>> kutular_;
    YazmaAkisi<Json, DisHata> *akis_ = nullptr;
    std::optional<WsKayitSonucu> sonuc_;
};

// "Anahtar yenilensin mi?": true to close the old key at once, false to keep it 24 hours, none
// for "Vazgeç".
QCoro::Task<std::optional<bool>> wsYenilemeSor(QWidget *baglam);

class AnahtarPenceresi : public DpxPencere {
    Q_OBJECT
public:
    AnahtarPenceresi(const QString &mesaj, const Json &data, QWidget *ust = nullptr);
    ~AnahtarPenceresi() override;
    // The shown values (tests): label → value.
    QList<std::pair<QString, QString>> satirlar() const;

    static QCoro::Task<> ac(QWidget *baglam, QString mesaj, Json data);

private:
    QList<std::pair<QString, QLineEdit *>> alanlar_;
};

} // namespace tarvix

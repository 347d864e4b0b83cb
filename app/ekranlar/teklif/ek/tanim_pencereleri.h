#pragma once

// The definitions screen's windows: a text template of one kind and a bank account. Each checks
// its title itself (the red line under the form, nothing sent), then hands its body to the
// opener's save; it closes with the server's message or stays open with the failure over the
// input. Each is a body in the kit's editor window, which asks before typed input is dropped. A
// new bank or template is written on the uncertain-write flow instead (tanim_olusturma.h): while
// its outcome is open the window shows the band and holds the input.

#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/ek/tanim_olusturma.h"

#include <QPlainTextEdit>

class QLabel;

namespace tarvix {

namespace tanim {

// A multi-line field at least satir and at most satir + 6 lines high, its hint in pale grey.
class CokSatirli : public QPlainTextEdit {
    Q_OBJECT
public:
    CokSatirli(const QString &anahtar, const QString &metin, const QString &ipucu, int satir,
               QWidget *ust = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int satir_;
};

// The red validation line under a window's form; hidden while there is nothing to say.
QLabel *uyariSatiri(const QString &anahtar);

} // namespace tanim

class TklTanimPenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    // kayit: the template edited, none for a new one. olusturma: a new one's flow (kaydet then
    // goes unused); none saves through kaydet.
    TklTanimPenceresi(SzSorular &sorular, QString tur, QString etiket, bool seciliVar,
                      std::optional<Json> kayit, Kaydet kaydet, TanimOlusturma olusturma = {},
                      QWidget *ust = nullptr);

    static QString baslik(const QString &etiket, bool yeni);
    Json govde() const;
    QString uyari() const;
    DpxGirdi *baslikGirdisi() const { return baslik_; }
    DpxGirdi *siraGirdisi() const { return sira_; }
    DpxOnayKutusu *seciliKutusu() const { return secili_; }
    QPlainTextEdit *aciklamaGirdisi() const { return aciklama_; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QString tur_;
    bool seciliVar_;
    std::optional<Json> kayit_;
    Kaydet kaydet_;
    DpxGirdi *baslik_;
    DpxGirdi *sira_;
    DpxOnayKutusu *secili_ = nullptr;
    QPlainTextEdit *aciklama_;
    QLabel *uyari_;
    Json ilk_;
};

class TklBankaPenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    // olusturma: a new bank's flow (kaydet then goes unused); none saves through kaydet.
    TklBankaPenceresi(SzSorular &sorular, std::optional<Json> kayit, Kaydet kaydet,
                      TanimOlusturma olusturma = {}, QWidget *ust = nullptr);

    Json govde() const;
    QString uyari() const;
    DpxGirdi *baslikGirdisi() const { return baslik_; }
    DpxGirdi *ibanGirdisi(int i) const { return iban_[i]; }
    DpxOnayKutusu *seciliKutusu() const { return secili_; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    std::optional<Json> kayit_;
    Kaydet kaydet_;
    DpxGirdi *baslik_;
    DpxOnayKutusu *secili_;
    DpxGirdi *iban_[3];
    QLabel *uyari_;
    Json ilk_;
};

// The windows over baglam: the server's message once saved, none when closed without saving.
QCoro::Task<std::optional<QString>> tklTanimPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                        QString tur, QString etiket, bool seciliVar,
                                                        std::optional<Json> kayit,
                                                        TklTanimPenceresi::Kaydet kaydet,
                                                        TanimOlusturma olusturma = {});
QCoro::Task<std::optional<QString>> tklBankaPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                        std::optional<Json> kayit,
                                                        TklBankaPenceresi::Kaydet kaydet,
                                                        TanimOlusturma olusturma = {});

} // namespace tarvix

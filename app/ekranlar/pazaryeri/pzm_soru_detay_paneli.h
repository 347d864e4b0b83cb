#pragma once

// One question's detail beside the questions list: the product and the question, the answer and
// any rejection, the buyer's orders, and the answer form with the AI draft, the flow's bands and
// the status check. The logic is PzmSoruCevapDenetleyici's.

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class PzmSoruCevapDenetleyici;

class PzmSoruDetayPaneli : public QWidget {
    Q_OBJECT
public:
    PzmSoruDetayPaneli(Kapsayici &oturum, QString kanal, qint64 soruId, bool duzenleyebilir,
                       std::function<void(QString)> siparisAc, std::function<void()> kapat,
                       QWidget *ust = nullptr);
    ~PzmSoruDetayPaneli() override;

    PzmSoruCevapDenetleyici &denetleyici() const { return *d_; }
    QPlainTextEdit *cevapAlani() const { return cevap_; }

private:
    void ciz();
    void icerikKur();
    void formuGuncelle();
    QCoro::Task<> cevapla();

    PzmSoruCevapDenetleyici *d_;
    Kapsayici &oturum_;
    std::function<void(QString)> siparisAc_;
    std::function<void()> kapat_;
    QVBoxLayout *govde_ = nullptr;
    QWidget *icerik_ = nullptr;
    QString icerikAnahtari_;
    QWidget *form_ = nullptr;
    QPlainTextEdit *cevap_ = nullptr;
    QLabel *sayac_ = nullptr;
    QLabel *not_ = nullptr;
    QVBoxLayout *bantlar_ = nullptr;
    DpxDugme *ai_ = nullptr;
    DpxDugme *gonder_ = nullptr;
};

} // namespace tarvix

#include "sandbox/printer.h"

#include <QTcpSocket>

namespace dg::sandbox {
namespace {

constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;
constexpr char GS = 0x1D;
constexpr double dotsPerCharacter = 11.625;

/// Reads the few commands that a receipt uses, and draws their effect in characters.
class Paper {
public:
    explicit Paper(QByteArray bytes) : bytes_(std::move(bytes))
    {
        while (next_ < bytes_.size())
            step();
        endLine();
    }

    bool isFedOut() const { return fedOut_ && next_ == bytes_.size(); }

    QString text() const
    {
        // The rules tell the paper's width.
        const auto rule = std::ranges::find_if(lines_, [](const Line& line) { return line.text.startsWith("----"); });
        const qsizetype width = rule == lines_.end() ? 32 : rule->text.size();
        QStringList shown;
        for (const auto& [text, centred] : lines_)
            shown.append(centred ? text.rightJustified((width + text.size()) / 2) : text);
        return shown.join('\n');
    }

private:
    struct Line {
        QString text;
        bool centred;
    };

    int byte() { return uchar(next_++ < bytes_.size() ? bytes_[next_ - 1] : 0); }

    int word()
    {
        const int low = byte();
        return low | byte() << 8;
    }

    void step()
    {
        fedOut_ = false;
        switch (const int first = byte()) {
        case ESC: return escape(byte());
        case FS: byte(); return;
        case GS: return picture();
        case '\n': return endLine();
        default: line_ = line_.leftJustified(column_) + QChar(first);
        }
    }

    void escape(int command)
    {
        switch (command) {
        case '@': return;
        case '$': column_ = qRound(word() / dotsPerCharacter); return;
        case 'a': centred_ = byte() == '1'; return;
        case 'd': fedOut_ = byte() >= 4; return;
        default: byte();
        }
    }

    void picture()
    {
        next_ += 3;
        const qsizetype bytesPerRow = word();
        const int rows = word();
        next_ += bytesPerRow * rows;
        line_ = QString("[picture %1 x %2]").arg(bytesPerRow * 8).arg(rows);
        endLine();
    }

    void endLine()
    {
        if (!line_.isEmpty())
            lines_.push_back({std::exchange(line_, {}), centred_});
        column_ = 0;
    }

    QByteArray bytes_;
    qsizetype next_ = 0;
    std::vector<Line> lines_;
    QString line_;
    int column_ = 0;
    bool centred_ = false;
    bool fedOut_ = false;
};

} // namespace

Printer::Printer(quint16 port, std::function<void(const QString&)> show) : show_(std::move(show))
{
    if (!server_.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("the printer cannot listen on port " + std::to_string(port));
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            accept(socket);
    });
}

Printer::~Printer()
{
    switchOff();
}

void Printer::switchOff()
{
    server_.close();
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->abort();
}

void Printer::accept(QTcpSocket* socket)
{
    ++connections;
    const auto take = [this, socket, received = std::make_shared<QByteArray>()] {
        const bool isOpen = socket->state() == QAbstractSocket::ConnectedState;
        if (socket->isReadable())
            *received += socket->readAll();
        const Paper paper(*received);
        if (received->isEmpty() || (isOpen && !paper.isFedOut()))
            return;
        receipts.push_back({std::exchange(*received, {}), paper.text()});
        if (show_)
            show_('\n' + receipts.back().text + '\n');
    };
    QObject::connect(socket, &QTcpSocket::readyRead, take);
    QObject::connect(socket, &QTcpSocket::disconnected, take);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace dg::sandbox

#include "document/SharedBytes.h"

namespace quorvel {

SharedBytes::SharedBytes(QByteArray bytes)
    : m_buffer(std::make_shared<const QByteArray>(std::move(bytes))), m_offset(0), m_size(m_buffer->size())
{
}

SharedBytes::SharedBytes(std::shared_ptr<const QByteArray> buffer, qsizetype offset, qsizetype size)
    : m_buffer(std::move(buffer)), m_offset(offset), m_size(size)
{
    Q_ASSERT(m_buffer && offset >= 0 && size >= 0 && offset + size <= m_buffer->size());
}

const char* SharedBytes::data() const
{
    static const char empty = 0;
    return m_buffer ? m_buffer->constData() + m_offset : &empty;
}

} // namespace quorvel
